# The Debian package's documents, installed with every Linux build: the
# copyright in Debian's machine-readable form, the changelog of the current
# release and the manual pages radixo(1), radixo-convert(1) and
# radixo-search-provider(1). Included by packaging/CMakeLists.txt
# once CPACK_PACKAGE_NAME and CPACK_PACKAGE_CONTACT are set.

set(doc_dir ${CMAKE_CURRENT_BINARY_DIR}/doc)

# The copyright in Debian's machine-readable form, its licence text
# taken from LICENSE: a title, the copyright line, then the licence's
# paragraphs, which the format indents by one blank, with " ." for an
# empty line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE is not the MIT licence with one copyright line")
endif()
set(RADIXO_COPYRIGHT "${CMAKE_MATCH_1}")
set(license_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " license_text " ${license_text}")
string(REPLACE "\n \n" "\n .\n" RADIXO_LICENSE_TEXT "${license_text}")
configure_file(copyright.in ${doc_dir}/copyright @ONLY)

# The changelog: a package whose version has no Debian revision is a
# native one, and its changelog is changelog.gz. Its date needs the day
# of the week (Sakamoto's method).
if(NOT RADIXO_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "RADIXO_RELEASE_DATE ${RADIXO_RELEASE_DATE} is not YYYY-MM-DD")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
math(EXPR month_index "${month} - 1")
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET month_offsets ${month_index} offset)
if(month LESS 3)
    math(EXPR y "${year} - 1")
else()
    set(y ${year})
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
list(GET weekdays ${weekday} weekday)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET months ${month_index} month_name)
set(RADIXO_RELEASE_DATE_RFC2822 "${weekday}, ${day} ${month_name} ${year} 12:00:00 +0000")
list(TRANSFORM RADIXO_RELEASE_CHANGES PREPEND "  * " OUTPUT_VARIABLE items)
list(JOIN items "\n" RADIXO_CHANGELOG_ITEMS)
configure_file(changelog.in ${doc_dir}/changelog @ONLY)

configure_file(radixo.1.in ${doc_dir}/radixo.1 @ONLY)
configure_file(radixo-convert.1.in ${doc_dir}/radixo-convert.1 @ONLY)
configure_file(radixo-search-provider.1.in ${doc_dir}/radixo-search-provider.1 @ONLY)

# Compressed as Debian asks: at the highest level, without the file's
# name and time, so that the same sources give the same bytes.
find_program(RADIXO_GZIP gzip REQUIRED)
add_custom_command(
    OUTPUT ${doc_dir}/changelog.gz ${doc_dir}/radixo.1.gz ${doc_dir}/radixo-convert.1.gz
        ${doc_dir}/radixo-search-provider.1.gz
    COMMAND ${RADIXO_GZIP} -9nkf changelog radixo.1 radixo-convert.1 radixo-search-provider.1
    WORKING_DIRECTORY ${doc_dir}
    DEPENDS ${doc_dir}/changelog ${doc_dir}/radixo.1 ${doc_dir}/radixo-convert.1
        ${doc_dir}/radixo-search-provider.1
    COMMENT "Compressing the changelog and the manual pages"
    VERBATIM)
add_custom_target(radixo_documents ALL
    DEPENDS ${doc_dir}/changelog.gz ${doc_dir}/radixo.1.gz ${doc_dir}/radixo-convert.1.gz
        ${doc_dir}/radixo-search-provider.1.gz)

install(FILES ${doc_dir}/radixo.1.gz ${doc_dir}/radixo-convert.1.gz ${doc_dir}/radixo-search-provider.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME ${CPACK_PACKAGE_NAME})
