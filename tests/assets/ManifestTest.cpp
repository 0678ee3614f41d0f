// The asset manifests (assets/manifest/*.tsv) against the files in resources/ and the
// names the game's code asks for: every listed file exists and decodes as its kind, with
// the size its line promises, and every file name the code spells out is listed.
// Screens whose files are not made yet are named in assets/manifest/pending.txt.

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PictureDecode.h"
#include "engine/PictureLoader.h"
#include "engine/PicturePage.h"

namespace fs = std::filesystem;

namespace {

// Reads the tab-separated manifests into one record per asset, then holds those records against
// the files on disk, the picture index and the names found in source code. The helpers return a
// plain answer or a problem text, and the tests turn that into a message with the manifest's
// place. The first group of tests feeds the helpers made-up bytes and names, so a failure there
// points at a check and not at an asset. The fixture reads the manifests and the pending list
// afresh before each of its tests, and the tests share no state.
const fs::path kRoot = PUPCARE_SOURCE_DIR;
const fs::path kResources = kRoot / "resources";
// A "full" picture must have exactly this size, and an "object" picture may not exceed it on
// either side.
constexpr int kScreenWidth = 1096;
constexpr int kScreenHeight = 640;

// One asset that passed the field and kind checks. The size is read for pictures and textures
// alone. The screen serves both as the key looked up in the pending list and as the group name in
// the picture index.
struct ManifestLine {
    std::string where;  // "menus.tsv:12", for messages
    std::string name, kind, size, screen;
};

// Takes what follows the last dot, so "a.b.png" gives "png". A name without a dot, or ending in
// one, gives an empty string. The case is kept.
std::string extensionOf(std::string_view name) {
    auto dot = name.rfind('.');
    return dot == std::string_view::npos ? "" : std::string(name.substr(dot + 1));
}

// The second column is the kind; a manifest that keeps the source path there instead
// gets the kind from the file's extension.
std::optional<std::string> kindOf(std::string_view column, std::string_view name) {
    // The transparent std::less<> lets contains() take a string_view without building a string
    // first.
    static const std::set<std::string, std::less<>> kinds = {"picture", "sound", "particle", "font", "texture"};
    if (kinds.contains(column)) return std::string(column);
    // The lookup is case-sensitive, which is why "png" and "PNG" both stand here. "texture" has no
    // extension of its own, so a manifest can ask for that kind only by writing it in the column.
    static const std::map<std::string, std::string> byExtension = {
        {"png", "picture"},    {"PNG", "picture"}, {"jpg", "picture"}, {"mp3", "sound"},
        {"plist", "particle"}, {"otf", "font"},    {"ttf", "font"}};
    // An extension outside the table gives nullopt, which readManifests reports as an unknown
    // kind.
    auto found = byExtension.find(extensionOf(name));
    if (found == byExtension.end()) return std::nullopt;
    return found->second;
}

// Empty fields between two tabs are kept, but getline yields nothing after a final tab:
// "a\tb\tc\t" gives three fields, not four. A line whose last column is empty therefore fails the
// caller's count.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// A '#' marks a comment only as the very first character; after leading spaces the line counts as
// data. The empty test comes first because front() needs at least one character.
bool isCommentOrBlank(const std::string& line) {
    return line.empty() || line.front() == '#' || line.find_first_not_of(" \t\r") == std::string::npos;
}

// Reads every manifest; malformed lines are reported as failures and skipped.
std::vector<ManifestLine> readManifests() {
    std::vector<ManifestLine> lines;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kRoot / "assets" / "manifest"))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting keeps the records and the failure messages
    // in the same order on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            // Counted before comments and blanks are skipped, so the number in a message is the
            // line an editor shows.
            ++number;
            // With Windows line ends the carriage return would stick to the last field, the
            // screen, and that name would then match neither the pending list nor the index.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (isCommentOrBlank(line)) continue;
            std::string where = file.filename().string() + ":" + std::to_string(number);
            auto fields = splitTabs(line);
            if (fields.size() != 4) {
                // A non-fatal failure: reading goes on, so one run names every malformed line. As
                // this runs inside SetUp, the failure counts against each fixture test.
                ADD_FAILURE() << where << ": expected 4 tab-separated fields, got " << fields.size();
                continue;
            }
            auto kind = kindOf(fields[1], fields[0]);
            if (!kind) {
                ADD_FAILURE() << where << ": unknown kind '" << fields[1] << "' for " << fields[0];
                continue;
            }
            lines.push_back({where, fields[0], *kind, fields[2], fields[3]});
        }
    }
    return lines;
}

// Each line that is no comment or blank is one screen name, taken whole. Spaces around it are not
// trimmed and would keep it from matching. A file that can't be opened gives an empty set, so no
// screen is excused.
std::set<std::string> readPendingScreens() {
    std::set<std::string> screens;
    std::ifstream in(kRoot / "assets" / "manifest" / "pending.txt");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!isCommentOrBlank(line)) screens.insert(line);
    }
    return screens;
}

// Reads the whole file by default, or at most count bytes from its start. A file that can't be
// opened gives an empty string, which the signature checks then refuse.
std::string readBytes(const fs::path& path, std::size_t count = SIZE_MAX) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (count == SIZE_MAX) {
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        bytes.resize(count);
        in.read(bytes.data(), static_cast<std::streamsize>(count));
        // A file shorter than count fills only part of the buffer; cutting it to gcount() keeps
        // padding zeros from passing as file content.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

// substr stops at the end of the view, so input shorter than the prefix compares unequal and needs
// no length check by the caller.
bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// An MP3 file starts with an ID3 tag or directly with a frame: 11 set sync bits.
bool looksLikeMp3(std::string_view head) {
    if (startsWith(head, "ID3")) return true;
    // The casts matter where char is signed: the byte 0xFF would be -1 there and never equal 0xFF.
    // The mask keeps the top three bits of the second byte, so 0xFB and 0xF3 both give 0xE0 and
    // pass, while 0x00 fails.
    return head.size() >= 2 && static_cast<std::uint8_t>(head[0]) == 0xFF &&
           (static_cast<std::uint8_t>(head[1]) & 0xE0) == 0xE0;
}

// TrueType outlines, CFF outlines ("OTTO"), Apple's "true" or a collection.
bool looksLikeFont(std::string_view head) {
    using namespace std::string_view_literals;
    // The sv suffix is needed because the signature begins with a zero byte. As a plain C string
    // it would have length 0, and an empty prefix matches every file.
    return startsWith(head, "\x00\x01\x00\x00"sv) || startsWith(head, "OTTO") || startsWith(head, "true") ||
           startsWith(head, "ttcf");
}

// The picture's bytes must be the format its name says: some platforms choose the
// decoder by the extension.
bool formatMatchesName(std::string_view head, std::string_view name) {
    using namespace std::string_view_literals;
    std::string ext = extensionOf(name);
    // Lowercasing makes "e_icon_1.PNG" follow the png rule. The lambda takes unsigned char because
    // tolower is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png") return startsWith(head, "\x89PNG\r\n\x1a\n"sv);
    if (ext == "jpg") return startsWith(head, "\xFF\xD8\xFF"sv);
    // Any other extension is refused, so a new picture format needs its signature added here.
    return false;
}

// Checks a particle definition: a plist whose top element is a dict with the emitter's
// basic keys and a texture, either a file in resources/ or gzip data in base64.
std::string particleProblem(const fs::path& path) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.string().c_str()) != tinyxml2::XML_SUCCESS) return "not XML";
    const auto* plist = doc.FirstChildElement("plist");
    const auto* dict = plist != nullptr ? plist->FirstChildElement("dict") : nullptr;
    if (dict == nullptr) return "no <plist><dict>";
    std::map<std::string, std::string> values;
    // A plist dict is a flat row of elements, each key followed by its value. The loop steps from
    // key to key, and the value is whatever element comes right after; another key in that place
    // means the value is missing.
    for (const auto* key = dict->FirstChildElement("key"); key != nullptr; key = key->NextSiblingElement("key")) {
        const auto* value = key->NextSiblingElement();
        if (value == nullptr || std::string_view(value->Name()) == "key")
            return std::string("key without value: ") + key->GetText();
        // An element without text is stored as an empty string, so a required key counts as
        // present even when its value is empty. A repeated key keeps its last value.
        values[key->GetText() != nullptr ? key->GetText() : ""] = value->GetText() != nullptr ? value->GetText() : "";
    }
    for (const char* required : {"maxParticles", "emitterType", "particleLifespan", "duration", "emissionRate"})
        if (!values.contains(required)) return std::string("missing ") + required;
    // Embedded data takes precedence: when it is there, textureFileName is not looked at.
    if (auto data = values.find("textureImageData"); data != values.end()) {
        // "H4sI" is the base64 form of the three bytes 1F 8B 08 that open a gzip stream using
        // deflate. Only this start is checked; the data is not unpacked.
        if (!startsWith(data->second, "H4sI")) return "textureImageData is not gzip in base64";
    } else if (auto file = values.find("textureFileName"); file == values.end()) {
        return "no texture";
    } else if (!fs::exists(kResources / file->second)) {
        return "texture " + file->second + " is not in resources/";
    }
    return "";
}

// Decodes the file as its kind and checks its size class; returns what is wrong, or "".
std::string assetProblem(const ManifestLine& line) {
    // Gives the first problem found, worded to follow the file name in the caller's message, as in
    // "sh_bg.jpg is 800 x 600, full must be 1096 x 640".
    const fs::path path = kResources / line.name;
    // Sixteen bytes cover the longest signature compared here, the eight of a PNG, so sounds and
    // fonts need not be read whole.
    const std::string head = readBytes(path, 16);
    if (line.kind == "picture" || line.kind == "texture") {
        if (!formatMatchesName(head, line.name)) return "its bytes are not the format its name says";
        // Loaded as the game loads it: a packed picture's size is its page's.
        const engine::LoadedPicture picture = engine::loadPicture(line.name, path.string());
        if (!picture.ok()) return "does not load: " + picture.error;
        const int width = picture.width, height = picture.height;
        const bool fullScreen = width == kScreenWidth && height == kScreenHeight;
        if (line.size == "full" && !fullScreen)
            return "is " + std::to_string(width) + " x " + std::to_string(height) + ", full must be 1096 x 640";
        // A 1096 x 300 strip passes as an object, while 1096 x 640 fails for being full and 1097 x
        // 10 for being too wide. The size "any" skips both rules.
        if (line.size == "object" && (fullScreen || width > kScreenWidth || height > kScreenHeight))
            return "is " + std::to_string(width) + " x " + std::to_string(height) +
                   ", an object picture is cropped smaller than the screen";
        if (line.size != "full" && line.size != "object" && line.size != "any") return "unknown size " + line.size;
        return "";
    }
    if (line.kind == "sound") return looksLikeMp3(head) ? "" : "does not start with an MP3 frame or ID3 tag";
    if (line.kind == "font") return looksLikeFont(head) ? "" : "is not an OpenType/TrueType font";
    if (line.kind == "particle") return particleProblem(path);
    // kindOf lets through only the kinds handled above, so this is reached when a kind is added
    // there without a check here.
    return "unknown kind " + line.kind;
}

// File names spelled out as string literals, e.g. "c_home.png"; fragments such as
// "_p.png" or "sdb_day_" are not whole names and are left out.
std::set<std::string> assetNamesIn(std::string_view source) {
    // The quote must stand directly before a letter, and the extension directly before the closing
    // quote. That drops "_p.png" and ".png", and also names with a folder in front. The re
    // delimiter is needed because the pattern itself contains a bracket followed by a quote, which
    // would end a plain raw string.
    static const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_]*\.(png|PNG|jpg|mp3|plist|otf))")re");
    std::set<std::string> names;
    // The iterator keeps positions inside this string while it searches, so the copy must outlive
    // the loop.
    std::string text(source);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}

// The screen a file belongs to, by the game's name prefixes; "" when the prefix is shared.
std::string screenOfPrefix(std::string_view name) {
    // No entry is the beginning of another, so the order does not affect the result:
    // "sdb_tick.png" does not start with "sd_", nor "sspa_chr.png" with "ss_". A new prefix that
    // begins another would have to stand after the longer one.
    static const std::array<std::pair<std::string_view, std::string_view>, 13> prefixes = {{
        {"sspa_", "spa"},
        {"smed_", "medicine"},
        {"sdb_", "dailybonus"},
        {"sd_", "dressup"},
        {"sf_", "food"},
        {"sw_", "food"},
        {"st_", "treatment"},
        {"sh_", "home"},
        {"e_", "home"},
        {"sa_", "age"},
        {"ss_", "selection"},
        {"sl_", "loading"},
        {"splash", "loading"},
    }};
    for (auto [prefix, screen] : prefixes)
        if (startsWith(name, prefix)) return std::string(screen);
    return "";
}

class Manifest : public testing::Test {
protected:
    void SetUp() override {
        lines_ = readManifests();
        pending_ = readPendingScreens();
        // A fatal failure in SetUp keeps the test body from running; with no lines the loops over
        // them would pass without checking anything.
        ASSERT_FALSE(lines_.empty()) << "no manifest lines under assets/manifest";
    }
    bool isPending(const std::string& screen) const { return pending_.contains(screen); }

    std::vector<ManifestLine> lines_;
    std::set<std::string> pending_;
};

}  // namespace

TEST(ManifestChecks, Mp3SignatureAcceptsTagsAndFramesOnly) {
    using namespace std::string_view_literals;
    // The zero bytes inside these samples survive only through the sv suffix. The empty case
    // covers the length test that guards the reads of the first two bytes.
    const std::pair<std::string_view, bool> cases[] = {{"ID3\x04\x00"sv, true},      {"\xFF\xFB\x90\x64"sv, true},
                                                       {"\xFF\xF3\x48\xC4"sv, true}, {"RIFF\x24\x00\x00\x00"sv, false},
                                                       {"\xFF\x00\x00"sv, false},    {""sv, false}};
    for (auto [bytes, expected] : cases) EXPECT_EQ(looksLikeMp3(bytes), expected) << testing::PrintToString(bytes);
}

TEST(ManifestChecks, FontSignatureAcceptsOpenTypeFlavoursOnly) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, bool> cases[] = {{"\x00\x01\x00\x00\x00\x10"sv, true},
                                                       {"OTTO\x00\x0b"sv, true},
                                                       {"ttcf"sv, true},
                                                       {"wOFF\x00\x01"sv, false},
                                                       {"<svg"sv, false}};
    for (auto [bytes, expected] : cases) EXPECT_EQ(looksLikeFont(bytes), expected) << testing::PrintToString(bytes);
}

TEST(ManifestChecks, PictureFormatMustMatchItsExtension) {
    using namespace std::string_view_literals;
    EXPECT_TRUE(formatMatchesName("\x89PNG\r\n\x1a\n"sv, "e_icon_1.PNG"));
    EXPECT_TRUE(formatMatchesName("\xFF\xD8\xFF\xE0"sv, "sh_bg.jpg"));
    EXPECT_FALSE(formatMatchesName("\x89PNG\r\n\x1a\n"sv, "sh_bg.jpg"));
    EXPECT_FALSE(formatMatchesName("\xFF\xD8\xFF\xE0"sv, "c_home.png"));
}

TEST(ManifestChecks, FindsWholeFileNamesInCodeButNotFragments) {
    // The raw string stands for a source file. The fragments fail for different reasons:
    // "sdb_day_" has no extension, "_p.png" starts with an underscore, ".png" has no name, and
    // c_arrow.png has no quote right before it.
    const auto names = assetNamesIn(R"(
        sprite("c_home.png"); item("e_icon_1.PNG"); play("m_click.mp3"); font = "f_Font.otf";
        tile("sdb_day_" + std::to_string(i + 1) + ".png"); pressed(base + "_p.png"); ext = ".png";
        load("p_done.plist"); load("sh_bg.jpg"); note("no quotes c_arrow.png");)");
    EXPECT_EQ(names, (std::set<std::string>{"c_home.png", "e_icon_1.PNG", "m_click.mp3", "f_Font.otf", "p_done.plist",
                                            "sh_bg.jpg"}));
}

TEST(ManifestChecks, PrefixesNameTheirScreens) {
    EXPECT_EQ(screenOfPrefix("sspa_chr.png"), "spa");
    EXPECT_EQ(screenOfPrefix("sd_bar.png"), "dressup");
    EXPECT_EQ(screenOfPrefix("sdb_tick.png"), "dailybonus");
    EXPECT_EQ(screenOfPrefix("st_ear_2.png"), "treatment");
    EXPECT_EQ(screenOfPrefix("c_home.png"), "");
    EXPECT_EQ(screenOfPrefix("m_dog.mp3"), "");
}

TEST_F(Manifest, EachAssetIsListedOnce) {
    std::map<std::string, std::string> seen;
    for (const auto& line : lines_) {
        // emplace leaves an existing entry alone, so the message can name the first place as well
        // as the repeat. Only the name is the key: a file listed under two screens fails too.
        auto [it, inserted] = seen.emplace(line.name, line.where);
        EXPECT_TRUE(inserted) << line.name << " is listed at " << it->second << " and at " << line.where;
    }
}

TEST_F(Manifest, EveryListedFileExistsUnlessItsScreenIsPending) {
    for (const auto& line : lines_) {
        if (fs::exists(kResources / line.name)) continue;
        // The pending list excuses only absence. A file that is already there goes through the
        // decoding test even while its screen is pending.
        EXPECT_TRUE(isPending(line.screen)) << line.where << ": resources/" << line.name << " is missing and screen '"
                                            << line.screen << "' is not in pending.txt";
    }
}

TEST_F(Manifest, EveryFileDecodesAsItsKindWithItsSize) {
    for (const auto& line : lines_) {
        // Absent files are left to the existence test, so one missing file is not reported twice.
        if (!fs::exists(kResources / line.name)) continue;
        const std::string problem = assetProblem(line);
        EXPECT_EQ(problem, "") << line.where << ": " << line.name << " " << problem;
    }
}

// The game loads a screen's pictures ahead of need from resources/picture_groups.tsv
// (group, a tab, the picture): it must say what the manifests say, or a screen would
// load another's pictures, or none.
TEST_F(Manifest, ThePictureIndexListsEveryPictureUnderItsScreen) {
    // Sets of (screen, name) pairs, so line order and repeats do not matter. The expected set is
    // built from the manifest lines alone, which means that pictures not made yet need their index
    // line too.
    std::set<std::pair<std::string, std::string>> expected, indexed;
    for (const auto& line : lines_)
        if (line.kind == "picture" || line.kind == "texture") expected.emplace(line.screen, line.name);
    std::ifstream in(kResources / "picture_groups.tsv");
    ASSERT_TRUE(in) << "resources/picture_groups.tsv is missing: bash assets/make.sh remakes it";
    for (std::string line; std::getline(in, line);) {
        if (isCommentOrBlank(line)) continue;
        const auto fields = splitTabs(line);
        ASSERT_EQ(fields.size(), 2u) << "picture_groups.tsv: " << line;
        indexed.emplace(fields[0], fields[1]);
    }
    for (const auto& [screen, name] : expected)
        EXPECT_TRUE(indexed.contains({screen, name})) << name << " (" << screen << ") is not in the picture index";
    // The opposite direction finds index lines left behind after a picture was dropped from the
    // manifests or moved to another screen.
    for (const auto& [screen, name] : indexed)
        EXPECT_TRUE(expected.contains({screen, name})) << name << " (" << screen << ") is indexed but not listed";
}

// Every PNG picture is stored without its transparent margins (bash assets/make.sh packs
// them), so a screen decodes only what it shows; the desktop icons leave the game as they
// are, for programs that know no pages.
TEST_F(Manifest, PicturesAreStoredWithoutTransparentMarginsAndIconsWhole) {
    int packedSeen = 0;
    for (const auto& line : lines_) {
        const fs::path path = kResources / line.name;
        if ((line.kind != "picture" && line.kind != "texture") || !fs::exists(path)) continue;
        const std::string bytes = readBytes(path);
        const engine::PictureInfo stored = engine::readPictureInfo(bytes);
        // Only PNG files are held to the margin rule; a JPEG has no transparency to cut.
        if (stored.format != engine::PictureFormat::Png) continue;
        const auto page = engine::readPicturePage(bytes, stored.width, stored.height);
        if (line.screen == "icon") {
            EXPECT_FALSE(page) << line.where << ": the icon " << line.name << " must keep its whole size";
            continue;
        }
        packedSeen += page.has_value();
        const engine::LoadedPicture picture = engine::loadPicture(line.name, path.string());
        ASSERT_TRUE(picture.ok()) << line.name << ": " << picture.error;
        const engine::PictureTexels& shown = picture.texels;
        // Without a page the stored pixels are the whole picture, so they start at (0, 0).
        const int x = page ? page->offsetX : 0, y = page ? page->offsetY : 0;
        if (shown.empty()) {
            // A fully transparent picture has no visible box to compare, so it must be stored as a
            // single pixel.
            EXPECT_TRUE(stored.width == 1 && stored.height == 1)
                << line.where << ": " << line.name << " shows nothing but stores " << stored.width << " x "
                << stored.height << " pixels";
            continue;
        }
        // The visible box must equal the stored box. Pixels stored as 200 x 100 at (30, 40) pass
        // only if the picture shows exactly 200 x 100 at (30, 40); one blank column left in the
        // file makes the shown width 199 and fails. A PNG without a page passes when its visible
        // part reaches all four edges.
        EXPECT_TRUE(shown.cropX == x && shown.cropY == y && shown.cropWidth == stored.width &&
                    shown.cropHeight == stored.height)
            << line.where << ": " << line.name << " stores " << stored.width << " x " << stored.height << " at (" << x
            << ", " << y << ") but shows " << shown.cropWidth << " x " << shown.cropHeight << " at (" << shown.cropX
            << ", " << shown.cropY << "): its margins are not cut (bash assets/make.sh packs it)";
    }
    // Guards the test itself: if no page were recognised, the icon check would pass for every icon
    // without proving anything.
    EXPECT_GT(packedSeen, 0) << "no picture carries a page";
}

TEST_F(Manifest, EveryFileNameInTheGameCodeIsListed) {
    std::set<std::string> listed;
    for (const auto& line : lines_) listed.insert(line.name);
    int sourcesRead = 0;
    for (const char* dir : {"app", "kit", "menus", "activities"}) {
        if (!fs::exists(kRoot / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++sourcesRead;
            for (const auto& name : assetNamesIn(readBytes(entry.path()))) {
                if (listed.contains(name)) continue;
                const std::string screen = screenOfPrefix(name);
                // An unlisted name is excused only when its prefix points to a pending screen.
                // Shared prefixes such as "c_" give an empty screen and are never excused, so
                // those files must be listed from the start.
                EXPECT_TRUE(!screen.empty() && isPending(screen))
                    << fs::relative(entry.path(), kRoot).string() << " uses " << name << ", which no manifest lists";
            }
        }
    }
    // Absent folders are skipped above, so a wrong root would otherwise let this test pass without
    // reading a single source.
    EXPECT_GT(sourcesRead, 0) << "no game sources found under app/ kit/ menus/ activities/";
}
