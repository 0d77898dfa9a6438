// Reads back the Windows resources of radixo.exe from the COFF object that
// the MinGW resource compiler makes of app/radixo.rc (the object a Windows
// build links into the executable) and checks the icon, the manifest and the
// version block in it.
//
// Usage: desktop_windows_resources_test [gtest flags] <radixo.o> <radixo.ico>
//
// The readers below follow the documented layouts: the COFF file header and
// section table, the resource directory tree of the .rsrc section, the icon
// group and icon file directories, and the VS_VERSIONINFO node tree.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// --- Little-endian reading with bounds checks -------------------------------

class Reader {
public:
    explicit Reader(const Bytes &bytes) : bytes_(bytes) {}

    std::uint8_t U8(std::size_t at) const
    {
        Need(at, 1);
        return bytes_[at];
    }
    std::uint16_t U16(std::size_t at) const
    {
        Need(at, 2);
        return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
    }
    std::uint32_t U32(std::size_t at) const
    {
        return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
    }
    Bytes Slice(std::size_t at, std::size_t size) const
    {
        Need(at, size);
        const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(at);
        return Bytes(first, first + static_cast<std::ptrdiff_t>(size));
    }

private:
    void Need(std::size_t at, std::size_t size) const
    {
        if (at > bytes_.size() || size > bytes_.size() - at)
            throw std::runtime_error("truncated at offset " + std::to_string(at));
    }
    const Bytes &bytes_;
};

std::size_t Align4(std::size_t n) { return (n + 3) & ~std::size_t(3); }

// UTF-16 code units to UTF-8, so that texts compare with this file's literals.
std::string Utf8(const std::u16string &text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Whether every character of a UTF-8 text exists in Windows-1252, the code
// page the version block declares.
bool InCodePage1252(const std::string &utf8)
{
    // The printable characters that 1252 puts at 0x80..0x9F.
    static const std::u32string extra = U"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    for (const char32_t c : QString::fromStdString(utf8).toStdU32String()) {
        const bool latin1 = (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
        if (!latin1 && extra.find(c) == std::u32string::npos)
            return false;
    }
    return true;
}

Bytes ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// --- The resources of a COFF object -----------------------------------------

constexpr std::uint16_t kMachineI386 = 0x014C;

// Resource types by their numbers in winuser.h.
constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint16_t kRtVersion = 16;
constexpr std::uint16_t kRtManifest = 24;

constexpr std::uint16_t kGermanGermany = 0x0407;

// Type and name by number; resources named by strings do not occur in our
// script and are reported as unexpected under number 0xFFFF.
struct ResourceId {
    std::uint16_t type;
    std::uint16_t name;
    std::uint16_t language;
    bool operator<(const ResourceId &o) const
    {
        return std::tie(type, name, language) < std::tie(o.type, o.name, o.language);
    }
};

struct CompiledResources {
    std::uint16_t machine = 0;
    std::map<ResourceId, Bytes> resources;
};

std::uint16_t EntryId(std::uint32_t nameField)
{
    // The high bit marks a string name.
    return (nameField & 0x80000000u) ? std::uint16_t(0xFFFF) : static_cast<std::uint16_t>(nameField);
}

CompiledResources ReadCoffResources(const Bytes &file)
{
    const Reader coff(file);
    CompiledResources result;
    result.machine = coff.U16(0);
    const std::uint16_t sectionCount = coff.U16(2);
    const std::size_t sectionTable = 20 + std::size_t(coff.U16(16));

    std::size_t rsrcAt = 0;
    std::size_t rsrcSize = 0;
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t header = sectionTable + 40 * i;
        const Bytes name = coff.Slice(header, 8);
        if (std::string(name.begin(), std::find(name.begin(), name.end(), 0)) == ".rsrc") {
            rsrcSize = coff.U32(header + 16);
            rsrcAt = coff.U32(header + 20);
        }
    }
    if (rsrcSize == 0)
        throw std::runtime_error("no .rsrc section");
    const Bytes section = coff.Slice(rsrcAt, rsrcSize);
    const Reader rsrc(section);

    // A directory: 16 bytes of header, then its named and numbered entries of
    // 8 bytes each; an entry's second word points to a subdirectory (high bit
    // set) or to a data entry, both as offsets into the section.
    const auto entries = [&rsrc](std::size_t directory) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> list;
        const std::size_t count = std::size_t(rsrc.U16(directory + 12)) + rsrc.U16(directory + 14);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = directory + 16 + 8 * i;
            list.emplace_back(rsrc.U32(entry), rsrc.U32(entry + 4));
        }
        return list;
    };
    const auto subdirectory = [](std::uint32_t target) {
        if (!(target & 0x80000000u))
            throw std::runtime_error("data entry where a directory belongs");
        return std::size_t(target & 0x7FFFFFFFu);
    };

    for (const auto &[typeField, typeTarget] : entries(0)) {
        for (const auto &[nameField, nameTarget] : entries(subdirectory(typeTarget))) {
            for (const auto &[languageField, dataTarget] : entries(subdirectory(nameTarget))) {
                if (dataTarget & 0x80000000u)
                    throw std::runtime_error("directory where a data entry belongs");
                // In an object file the data address holds the offset within
                // .rsrc; a relocation against the section adds the section's
                // address when the executable is linked.
                const std::size_t dataAt = rsrc.U32(dataTarget);
                const std::size_t dataSize = rsrc.U32(dataTarget + 4);
                const ResourceId id{EntryId(typeField), EntryId(nameField),
                                    static_cast<std::uint16_t>(languageField)};
                result.resources[id] = rsrc.Slice(dataAt, dataSize);
            }
        }
    }
    return result;
}

// --- Icons -------------------------------------------------------------------

struct IconImage {
    unsigned width;  // 256 where the directory stores 0
    unsigned height;
    std::uint16_t bitCount;
    Bytes data;
};

unsigned IconSide(std::uint8_t stored) { return stored == 0 ? 256u : stored; }

// The images of a .ico file, in the order of its directory.
std::vector<IconImage> ReadIcoFile(const Bytes &file)
{
    const Reader ico(file);
    if (ico.U16(0) != 0 || ico.U16(2) != 1)
        throw std::runtime_error("not an icon file");
    std::vector<IconImage> images;
    for (std::size_t i = 0; i < ico.U16(4); ++i) {
        const std::size_t entry = 6 + 16 * i;
        images.push_back({IconSide(ico.U8(entry)), IconSide(ico.U8(entry + 1)), ico.U16(entry + 6),
                          ico.Slice(ico.U32(entry + 12), ico.U32(entry + 8))});
    }
    return images;
}

struct GroupEntry {
    unsigned width;
    unsigned height;
    std::uint16_t bitCount;
    std::uint32_t bytes;
    std::uint16_t iconId;
};

// The directory of an icon group resource: the .ico directory with each
// image's file offset replaced by the id of its RT_ICON resource.
std::vector<GroupEntry> ReadIconGroup(const Bytes &resource)
{
    const Reader group(resource);
    if (group.U16(0) != 0 || group.U16(2) != 1)
        throw std::runtime_error("not an icon group");
    std::vector<GroupEntry> entries;
    for (std::size_t i = 0; i < group.U16(4); ++i) {
        const std::size_t entry = 6 + 14 * i;
        entries.push_back({IconSide(group.U8(entry)), IconSide(group.U8(entry + 1)),
                           group.U16(entry + 6), group.U32(entry + 8), group.U16(entry + 12)});
    }
    return entries;
}

// --- The version block -------------------------------------------------------

// One node of VS_VERSIONINFO: a key, a value (binary, or text in UTF-16)
// and child nodes, each starting on a 32-bit boundary.
struct VersionNode {
    std::string key;
    bool isText = false;
    Bytes value;
    std::vector<VersionNode> children;

    const VersionNode *Child(const std::string &childKey) const
    {
        for (const VersionNode &c : children)
            if (c.key == childKey)
                return &c;
        return nullptr;
    }
    // A text value without its terminating NUL.
    std::string Text() const
    {
        std::u16string units;
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            const auto unit = static_cast<char16_t>(value[i] | value[i + 1] << 8);
            if (unit == 0)
                break;
            units.push_back(unit);
        }
        return Utf8(units);
    }
};

VersionNode ReadVersionNode(const Reader &in, std::size_t at, std::size_t limit)
{
    const std::size_t length = in.U16(at);
    const std::size_t end = at + length;
    if (length < 6 || end > limit)
        throw std::runtime_error("version node of bad length at " + std::to_string(at));
    const std::uint16_t valueLength = in.U16(at + 2);
    VersionNode node;
    node.isText = in.U16(at + 4) == 1;

    std::u16string key;
    std::size_t pos = at + 6;
    for (char16_t unit; (unit = static_cast<char16_t>(in.U16(pos))) != 0; pos += 2)
        key.push_back(unit);
    node.key = Utf8(key);
    pos = Align4(pos + 2);

    // A text value's length counts UTF-16 units, a binary value's bytes.
    const std::size_t valueBytes = std::min<std::size_t>(node.isText ? 2u * valueLength : valueLength,
                                                         end > pos ? end - pos : 0);
    node.value = in.Slice(pos, valueBytes);
    pos = Align4(pos + valueBytes);

    while (pos < end) {
        node.children.push_back(ReadVersionNode(in, pos, end));
        pos = Align4(pos + in.U16(pos));
    }
    return node;
}

// --- The resources under test, read once -------------------------------------

struct Subject {
    CompiledResources compiled;
    std::vector<IconImage> icoFile;
};

Subject &TheSubject()
{
    static Subject subject;
    return subject;
}

const Bytes &ResourceData(std::uint16_t type, std::uint16_t name)
{
    for (const auto &[id, data] : TheSubject().compiled.resources)
        if (id.type == type && id.name == name)
            return data;
    throw std::runtime_error("resource " + std::to_string(type) + "/" + std::to_string(name) +
                             " is missing");
}

VersionNode VersionBlock()
{
    const Bytes &data = ResourceData(kRtVersion, 1);
    return ReadVersionNode(Reader(data), 0, data.size());
}

// --- Tests -------------------------------------------------------------------

TEST(WindowsResources, AreCompiledFor32BitWindows)
{
    EXPECT_EQ(TheSubject().compiled.machine, kMachineI386);
}

TEST(WindowsResources, HoldIconsManifestAndVersionInGermanAndNothingElse)
{
    std::set<ResourceId> expected;
    for (std::uint16_t icon = 1; icon <= TheSubject().icoFile.size(); ++icon)
        expected.insert({kRtIcon, icon, kGermanGermany});
    expected.insert({kRtGroupIcon, 1, kGermanGermany});
    expected.insert({kRtVersion, 1, kGermanGermany});
    expected.insert({kRtManifest, 1, kGermanGermany});

    std::set<ResourceId> found;
    for (const auto &entry : TheSubject().compiled.resources)
        found.insert(entry.first);
    for (const ResourceId &id : found)
        EXPECT_TRUE(expected.count(id))
            << "unexpected resource type " << id.type << " name " << id.name << " language 0x"
            << std::hex << id.language;
    for (const ResourceId &id : expected)
        EXPECT_TRUE(found.count(id))
            << "missing resource type " << id.type << " name " << id.name << " language 0x"
            << std::hex << id.language;
}

TEST(WindowsResources, MainIconIsTheCommittedIconFileWithAllItsSizes)
{
    // Group 1 is the only icon group, so it is the one Windows shows for
    // the executable.
    const std::vector<GroupEntry> group = ReadIconGroup(ResourceData(kRtGroupIcon, 1));
    const std::vector<IconImage> &file = TheSubject().icoFile;
    ASSERT_EQ(group.size(), file.size());

    std::set<unsigned> sides;
    for (std::size_t i = 0; i < group.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i) + ", " + std::to_string(file[i].width) + " pixels");
        EXPECT_EQ(group[i].width, file[i].width);
        EXPECT_EQ(group[i].height, file[i].height);
        EXPECT_EQ(group[i].bitCount, 32) << "every size carries its alpha channel";
        EXPECT_EQ(group[i].bitCount, file[i].bitCount);
        const Bytes &image = ResourceData(kRtIcon, group[i].iconId);
        EXPECT_EQ(group[i].bytes, image.size());
        EXPECT_TRUE(image == file[i].data) << "the compiled image differs from radixo.ico";
        sides.insert(file[i].width);
    }
    // From the small title bar icon up to Explorer's largest view.
    EXPECT_EQ(sides, (std::set<unsigned>{16, 24, 32, 48, 64, 256}));
}

TEST(WindowsVersionBlock, FixedPartGivesVersion1410ForFileAndProduct)
{
    const VersionNode root = VersionBlock();
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    ASSERT_EQ(root.value.size(), 13u * 4u) << "VS_FIXEDFILEINFO is thirteen 32-bit words";
    const Reader fixed(root.value);

    struct Word { std::size_t index; std::uint32_t expected; const char *what; };
    const std::vector<Word> words = {
        {0, 0xFEEF04BD, "signature"},
        {1, 0x00010000, "structure version 1.0"},
        {2, 0x00010004, "file version 1.4"},
        {3, 0x00010000, "file version .1.0"},
        {4, 0x00010004, "product version 1.4"},
        {5, 0x00010000, "product version .1.0"},
        {6, 0x0000003F, "all flags defined"},
        {7, 0x00000000, "no flags: neither debug nor pre-release"},
        {8, 0x00040004, "VOS_NT_WINDOWS32"},
        {9, 0x00000001, "VFT_APP, an application"},
        {10, 0x00000000, "no subtype"},
        {11, 0x00000000, "no file date"},
        {12, 0x00000000, "no file date"},
    };
    for (const Word &w : words)
        EXPECT_EQ(fixed.U32(4 * w.index), w.expected) << w.what;
}

TEST(WindowsVersionBlock, HasOneStringTableGermanCodePage1252)
{
    const VersionNode root = VersionBlock();
    const VersionNode *strings = root.Child("StringFileInfo");
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    EXPECT_EQ(strings->children[0].key, "040704E4");
}

TEST(WindowsVersionBlock, TranslationIsGermanCodePage1252Only)
{
    const VersionNode root = VersionBlock();
    const VersionNode *vars = root.Child("VarFileInfo");
    ASSERT_NE(vars, nullptr);
    const VersionNode *translation = vars->Child("Translation");
    ASSERT_NE(translation, nullptr);
    EXPECT_FALSE(translation->isText);
    ASSERT_EQ(translation->value.size(), 4u) << "exactly one language and code page pair";
    const Reader pair(translation->value);
    EXPECT_EQ(pair.U16(0), 0x0407);
    EXPECT_EQ(pair.U16(2), 1252);
}

struct TextField {
    const char *key;
    const char *exact;  // nullptr: any text of ours
};

void PrintTo(const TextField &field, std::ostream *out) { *out << field.key; }

class WindowsVersionText : public ::testing::TestWithParam<TextField> {};

TEST_P(WindowsVersionText, IsFilledInCodePage1252)
{
    const TextField field = GetParam();
    const VersionNode root = VersionBlock();
    const VersionNode *strings = root.Child("StringFileInfo");
    ASSERT_TRUE(strings != nullptr && !strings->children.empty());
    const VersionNode *value = strings->children[0].Child(field.key);
    ASSERT_NE(value, nullptr) << field.key << " is missing";
    EXPECT_TRUE(value->isText);
    const std::string text = value->Text();
    if (field.exact) {
        EXPECT_EQ(text, field.exact);
    }
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(InCodePage1252(text)) << '"' << text << "\" has characters outside code page 1252";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WindowsVersionText,
    ::testing::Values(
        TextField{"CompanyName", nullptr},
        TextField{"FileDescription", nullptr},
        // The text form of the numeric file version.
        TextField{"FileVersion", "1.4.1.0"},
        TextField{"InternalName", "radixo"},
        TextField{"LegalCopyright", nullptr},
        TextField{"OriginalFilename", "radixo.exe"},
        // The application title.
        TextField{"ProductName", "Radixo"},
        // Kept from the first release, unlike the numeric product version.
        TextField{"ProductVersion", "1.0.0.0"}),
    [](const ::testing::TestParamInfo<TextField> &row) { return std::string(row.param.key); });

// What the manifest says, gathered by namespace and element name.
struct Manifest {
    bool wellFormed = false;
    std::string identityName;
    std::string identityVersion;
    std::vector<std::map<std::string, std::string>> dependencies;  // attributes of each
    std::string dpiAware;
    std::string dpiAwareness;
    std::string executionLevel;
    std::vector<std::string> supportedOs;  // the Id of each supportedOS, in order
};

Manifest ReadManifest(const Bytes &data)
{
    const QString asmV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
    const QString settings2005 = QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings");
    const QString settings2016 = QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");
    const QString compatibility = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");

    Manifest manifest;
    QXmlStreamReader xml(QByteArray(reinterpret_cast<const char *>(data.data()),
                                    static_cast<qsizetype>(data.size())));
    std::vector<QString> path;  // element names from the root
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            path.pop_back();
        if (!xml.isStartElement())
            continue;
        path.push_back(xml.name().toString());
        const QString ns = xml.namespaceUri().toString();
        const auto attribute = [&xml](const char *name) {
            return xml.attributes().value(QLatin1String(name)).toString().toStdString();
        };
        if (path == std::vector<QString>{"assembly", "assemblyIdentity"} && ns == asmV1) {
            manifest.identityName = attribute("name");
            manifest.identityVersion = attribute("version");
        } else if (path.size() == 4 && path[1] == "dependency" && path[2] == "dependentAssembly" &&
                   path[3] == "assemblyIdentity" && ns == asmV1) {
            std::map<std::string, std::string> attributes;
            for (const QXmlStreamAttribute &a : xml.attributes())
                attributes[a.name().toString().toStdString()] = a.value().toString().toStdString();
            manifest.dependencies.push_back(attributes);
        } else if (xml.name() == QLatin1String("dpiAware") && ns == settings2005) {
            manifest.dpiAware = xml.readElementText().trimmed().toStdString();
            path.pop_back();
        } else if (xml.name() == QLatin1String("dpiAwareness") && ns == settings2016) {
            manifest.dpiAwareness = xml.readElementText().trimmed().toStdString();
            path.pop_back();
        } else if (path == std::vector<QString>{"assembly", "compatibility", "application", "supportedOS"} &&
                   ns == compatibility) {
            manifest.supportedOs.push_back(attribute("Id"));
        } else if (xml.name() == QLatin1String("requestedExecutionLevel")) {
            manifest.executionLevel = attribute("level");
        }
    }
    manifest.wellFormed = !xml.hasError();
    return manifest;
}

TEST(WindowsManifest, IsWellFormedAndNamesThisProgram)
{
    const Manifest manifest = ReadManifest(ResourceData(kRtManifest, 1));
    ASSERT_TRUE(manifest.wellFormed);
    EXPECT_EQ(manifest.identityName, "Radixo.Radixo");
    EXPECT_EQ(manifest.identityVersion, "1.4.1.0");
    EXPECT_EQ(manifest.executionLevel, "asInvoker") << "runs without elevation";
}

TEST(WindowsManifest, AsksForCommonControlsVersion6)
{
    const Manifest manifest = ReadManifest(ResourceData(kRtManifest, 1));
    ASSERT_EQ(manifest.dependencies.size(), 1u);
    const std::map<std::string, std::string> expected = {
        {"type", "win32"},
        {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"},
        {"processorArchitecture", "*"},
        {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"},
    };
    EXPECT_EQ(manifest.dependencies[0], expected);
}

TEST(WindowsManifest, DeclaresPerMonitorV2AsQtExpects)
{
    const Manifest manifest = ReadManifest(ResourceData(kRtManifest, 1));
    EXPECT_EQ(manifest.dpiAwareness, "PerMonitorV2");
    // The older element, for systems before dpiAwareness: per monitor.
    EXPECT_EQ(manifest.dpiAware, "true/pm");
}

TEST(WindowsManifest, SupportsWindows10AndLaterOnly)
{
    const Manifest manifest = ReadManifest(ResourceData(kRtManifest, 1));
    // The one identifier of Windows 10 and 11; one of Windows 8.1, 8, 7 or
    // Vista would claim a system that Qt 6 does not run on.
    EXPECT_EQ(manifest.supportedOs, std::vector<std::string>{"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"});
}

}  // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " [gtest flags] <radixo.o> <radixo.ico>\n";
        return 2;
    }
    try {
        TheSubject().compiled = ReadCoffResources(ReadFile(argv[1]));
        TheSubject().icoFile = ReadIcoFile(ReadFile(argv[2]));
    } catch (const std::exception &e) {
        std::cerr << "cannot read the resources: " << e.what() << '\n';
        return 1;
    }
    return RUN_ALL_TESTS();
}
