# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE):
# the build's one time, RADIXO_SOURCE_DATE_EPOCH, for the time stamps that
# cpack and the tools it runs write (the stripped Windows program's header,
# the Debian package's members), and the time zone of that time, for the
# ZIP's member times, which are local times.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RADIXO_SOURCE_DATE_EPOCH}")
set(ENV{TZ} UTC0)
