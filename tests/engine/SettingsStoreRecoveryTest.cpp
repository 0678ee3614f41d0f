// A damaged saved game: every key that can still be read unambiguously is
// kept, the rest comes from the previous save, the damaged file is kept aside
// and one warning says what was recovered and what was lost.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/SettingsFolder.h"
#include "engine/SettingsFormat.h"
#include "host/GameSession.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using engine::SettingsValues;
using testing_support::GameHarness;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;
namespace fs = std::filesystem;

namespace {

// Writes saved games with known contents, spoils them in one chosen way and starts a game on the
// result. The main test runs a table of damages twice, with and without a previous save beside the
// damaged file; it works out the expected values from the keys the table calls lost, then starts a
// second game to see that the recovery itself was saved. Other tests call readSettingsText
// directly to see what it repaired or gave up, or cover intact files, a missing last save, the
// names of files kept aside and the trace of a whole session.
constexpr const char* kSettingsFile = engine::SettingsFolder::kFileName;

// The last save after a third bonus collect, and the save before it.
const SettingsValues kLast = {{"ARRVAL", {false, 3}},        {"DAY", {false, 3}},    {"DBCOUNT", {false, 0}},
                              {"SelectedLevel", {false, 3}}, {"coin", {false, 300}}, {"level", {false, 1}}};
// ARRVAL, DAY, DBCOUNT and coin differ from kLast, so a loaded value tells which save it came
// from; SelectedLevel and level are equal in both and cannot. Every key of kLast must be here too,
// or expectedValues throws.
const SettingsValues kPrevious = {{"ARRVAL", {false, 2}},        {"DAY", {false, 2}},    {"DBCOUNT", {false, 4}},
                                  {"SelectedLevel", {false, 3}}, {"coin", {false, 150}}, {"level", {false, 1}}};

// Works on a copy and changes exactly one bit: '3' with bit 0 flipped becomes '2'.
std::string flipBit(std::string text, size_t at, int bit) {
    text[at] = static_cast<char>(text[at] ^ (1 << bit));
    return text;
}
// A fragment that is not found gives npos, and npos + 6 wraps round to 5: the damage would
// silently land near the start of the text. The fragments therefore have to match the lines
// writeSettingsText produces.
size_t offsetOf(const std::string& text, const std::string& fragment) { return text.find(fragment); }

// Only the line ends change; the checks inside the text remain those computed for plain newlines.
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The first format, as earlier versions wrote it: one check over the whole file.
std::string firstFormat(const SettingsValues& values) {
    // The check covers everything from this header to the newline of the last entry, so it is
    // computed only once the body is complete.
    std::string body = "pupcare-settings 1\n";
    for (const auto& [key, v] : values) body += "i " + key + " " + std::to_string(v.number) + "\n";
    char tail[32];
    // Padded to eight digits, so a small check still has a fixed width. The line takes 14 bytes
    // with its terminator.
    std::snprintf(tail, sizeof tail, "crc %08lx\n",
                  crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return body + tail;
}

using Plant = std::function<void(const std::string& file)>;
// Nothing is written until the test calls the returned function with a path, so each round gets
// its own freshly damaged copy. The damage is captured by value because the parameter is gone by
// then.
Plant damaged(const std::function<std::string(const std::string&)>& damage) {
    return [damage](const std::string& file) { writeFile(file, damage(engine::writeSettingsText(kLast))); };
}

// `lost` decides which values are expected, `untold` only what the report may claim. A spoiled
// coin line is lost but can still be named, so a previous save that holds coin settles it; after a
// cut nobody can tell which entries stood there, so `untold` is set.
struct DamageCase {
    const char* name;
    Plant plant;
    std::set<std::string> lost;  // keys the damaged file alone cannot give back
    bool untold = false;         // some of them cannot even be named: a whole previous save is the only witness
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// One flipped bit must cost nothing, even without a previous save: `i DAY 3` turns into `i DAY 2`,
// a believable line, and the game must still load 3. Line ends and trailing junk cost nothing
// either. Keys are lost only where two bits of a line changed, the value is out of range, or the
// text is gone.
const DamageCase kCases[] = {
    {"BitFlipInAValue", damaged([](const std::string& t) { return flipBit(t, offsetOf(t, "i DAY 3") + 6, 0); }), {}},
    {"BitFlipInAKey", damaged([](const std::string& t) { return flipBit(t, offsetOf(t, "i coin") + 3, 2); }), {}},
    {"BitFlipInACheck",
     damaged([](const std::string& t) { return flipBit(t, offsetOf(t, "i ARRVAL 3 ") + 12, 6); }),
     {}},
    {"BitFlipInANewline",
     damaged([](const std::string& t) { return flipBit(t, offsetOf(t, "i DBCOUNT") - 1, 0); }),
     {}},
    {"BitFlipInTheHeader", damaged([](const std::string& t) { return flipBit(t, 3, 5); }), {}},
    {"CrlfEndings", damaged(crlf), {}},
    {"GarbageAfterTheEnd", damaged([](const std::string& t) { return t + "\x01\x02junk"; }), {}},
    {"TruncatedInTheMiddle",
     damaged([](const std::string& t) { return t.substr(0, offsetOf(t, "i DBCOUNT") + 5); }),
     {"DBCOUNT", "SelectedLevel", "coin", "level"},
     true},
    {"TruncatedBeforeTheEnd", damaged([](const std::string& t) { return t.substr(0, offsetOf(t, "end") + 3); }), {}},
    {"TwoBitsFlippedInOneLine",
     damaged([](const std::string& t) {
         // '3' becomes '2' and '0' becomes '2', so 300 reads as 220. That is still a valid number,
         // and it must be dropped rather than loaded.
         return flipBit(flipBit(t, offsetOf(t, "i coin 300") + 7, 0), offsetOf(t, "i coin 300") + 8, 1);
     }),
     {"coin"}},
    {"OutOfRangeValue",
     [](const std::string& file) {
         std::string t = engine::writeSettingsText(kLast);
         // Larger than the 2147483647 an int32_t can hold. The check below is computed over this
         // very text, so it matches, and only the range of the number can give the line away.
         const std::string bad = "i coin 99999999999";
         char check[16];
         std::snprintf(check, sizeof check, " %08lx",
                       crc32(0L, reinterpret_cast<const Bytef*>(bad.data()), static_cast<uInt>(bad.size())));
         const size_t at = offsetOf(t, "i coin");
         // Replaces the line up to but not including its newline, which leaves the entries after
         // it in place.
         t.replace(at, t.find('\n', at) - at, bad + check);
         writeFile(file, t);
     },
     {"coin"}},
    {"Empty",
     [](const std::string& file) { writeFile(file, ""); },
     {"ARRVAL", "DAY", "DBCOUNT", "SelectedLevel", "coin", "level"},
     true},
    {"FirstFormatWithCrlfEndings", [](const std::string& file) { writeFile(file, crlf(firstFormat(kLast))); }, {}},
    {"AFolderInItsPlace",
     [](const std::string& file) { fs::create_directory(file); },
     {"ARRVAL", "DAY", "DBCOUNT", "SelectedLevel", "coin", "level"},
     true},
    {"AFifoInItsPlace",
     [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
     {"ARRVAL", "DAY", "DBCOUNT", "SelectedLevel", "coin", "level"},
     true},
    {"FarTooLarge",
     [](const std::string& file) { writeFile(file, std::string(1 << 20, 'x')); },
     {"ARRVAL", "DAY", "DBCOUNT", "SelectedLevel", "coin", "level"},
     true},
};

// Recovery goes key by key, so the result may mix both saves. For the file cut in the middle,
// ARRVAL and DAY stay 3 from the last save, while DBCOUNT becomes 4 and coin 150 from the previous
// one; without a previous save those keys are simply absent.
SettingsValues expectedValues(const std::set<std::string>& lost, bool withPrevious) {
    SettingsValues out;
    for (const auto& [key, v] : kLast) {
        if (!lost.contains(key))
            out[key] = v;
        else if (withPrevious)
            out[key] = kPrevious.at(key);
    }
    return out;
}

// A key the store lacks comes back as -999, a value no fixture uses, and is left out, so comparing
// with expectedValues also catches a key that should be missing. Keys outside kLast go unnoticed
// here.
SettingsValues loaded(engine::SettingsStore& store) {
    SettingsValues out;
    for (const auto& [key, v] : kLast) {
        const int32_t missing = -999;
        const int32_t got = store.getInt(key, missing);
        if (got != missing) out[key] = {false, got};
    }
    return out;
}

class DamagedSave : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSave, KeepsEveryReadableKeyAndTellsWhatWasLost) {
    const DamageCase& c = GetParam();
    for (const bool withPrevious : {false, true}) {
        SCOPED_TRACE(withPrevious ? "with a previous save" : "without a previous save");
        // A new directory for each round, so the kept file gets number 1 both times.
        TempDir dir("recovery");
        c.plant(dir.file(kSettingsFile));
        if (withPrevious)
            writeFile(dir.file(engine::SettingsFolder::kPreviousFileName), engine::writeSettingsText(kPrevious));
        const SettingsValues expected = expectedValues(c.lost, withPrevious);
        {
            GameHarness game(dir.path);
            EXPECT_EQ(loaded(game.store()), expected);
            // An ASSERT, because the next line takes the first of these events.
            ASSERT_EQ(game.count("log", "is damaged"), 1);
            const std::string report = game.events("log", "is damaged")[0].line;
            EXPECT_NE(report.find("kept aside as " + dir.file(kSettingsFile) + ".corrupt-1"), std::string::npos)
                << report;
            // With the previous save every key is back, but a key first saved after it cannot be
            // known to be: the report says so rather than that nothing was lost.
            const bool nothingLost = withPrevious ? !c.untold : c.lost.empty();
            // For the spoiled coin line, the report names coin as lost without a previous save and
            // says nothing was lost with one. For a cut file it never says so, even when the
            // previous save brings every key back.
            EXPECT_EQ(report.find("nothing was lost") != std::string::npos, nothingLost) << report;
            EXPECT_EQ(report.find("lost: ") != std::string::npos, !withPrevious && !c.lost.empty()) << report;
            EXPECT_EQ(report.find("the previous save gives back what it holds") != std::string::npos,
                      withPrevious && c.untold)
                << report;
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir.file(kSettingsFile) + ".corrupt-1")));
        // The first game has closed and freed the folder. Not one log line is allowed now: a
        // recovery that was not written back would warn again on this start.
        GameHarness again(dir.path);
        EXPECT_EQ(loaded(again.store()), expected) << "what was recovered became the last save";
        EXPECT_EQ(again.count("log"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSave, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SettingsRecovery, AKeyNewSinceThePreviousSaveIsNotReportedSafeWhenItsLineIsCut) {
    // "zz" was first saved in the last save; the file is cut inside its line.
    TempDir dir("recovery");
    SettingsValues last = kLast;
    last["zz"] = {false, 7};
    const std::string text = engine::writeSettingsText(last);
    // Leaves `i z` at the end, too little to tell the key, and zz is in no other file.
    writeFile(dir.file(kSettingsFile), text.substr(0, offsetOf(text, "i zz") + 3));
    writeFile(dir.file(engine::SettingsFolder::kPreviousFileName), engine::writeSettingsText(kPrevious));
    GameHarness game(dir.path);
    EXPECT_EQ(game.store().getInt("zz", -1), -1);
    // coin is 300 here, not the previous save's 150: entries before the cut still come from the
    // damaged file.
    EXPECT_EQ(loaded(game.store()), kLast);
    ASSERT_EQ(game.count("log", "is damaged"), 1);
    const std::string report = game.events("log", "is damaged")[0].line;
    EXPECT_EQ(report.find("nothing was lost"), std::string::npos) << report;
    EXPECT_NE(report.find("a key first saved after it is lost"), std::string::npos) << report;
}

TEST(SettingsRecovery, AFlipThatMakesANewlineSplitsNoEntry) {
    // 'J' is one bit away from a newline: flipped, it cuts its line in two.
    const SettingsValues values = {{"JJ", {false, 7}}, {"coin", {false, 5}}};
    std::string text = engine::writeSettingsText(values);
    // 'J' is 0x4a and a newline 0x0a. The entry now reads `i ` on one line and `J 7` with its
    // check on the next, and the reader has to join them again.
    text[text.find("JJ")] = '\n';
    const engine::SettingsTextRead read = engine::readSettingsText(text);
    EXPECT_EQ(read.values, values);
    EXPECT_EQ(read.repaired, std::vector<std::string>{"JJ"});
    // A repaired text still counts as damaged, even though every value is back.
    EXPECT_FALSE(read.intact);
}

TEST(SettingsRecovery, ADamagedEntryIsNamedWhenItsKeyCanBeTold) {
    std::string text = engine::writeSettingsText(kLast);
    const size_t coin = text.find("i coin 300");
    // 300 becomes 770, which changes more than one bit, so the line cannot be repaired. Its key is
    // untouched and can be reported.
    text[coin + 7] = '7';
    text[coin + 8] = '7';
    const engine::SettingsTextRead read = engine::readSettingsText(text);
    EXPECT_EQ(read.lost, std::vector<std::string>{"coin"});
    EXPECT_EQ(read.values.size(), kLast.size() - 1);

    const engine::SettingsTextRead cut = engine::readSettingsText(text.substr(0, text.find("i DBCOUNT") + 4));
    EXPECT_TRUE(cut.lost.empty());
    EXPECT_EQ(cut.lostUnnamed, (std::vector<std::string>{"line 4", "any entries after line 4"}));
}

TEST(SettingsRecovery, AnIntactFileOfEitherFormatLoadsSilently) {
    for (const std::string& text : {engine::writeSettingsText(kLast), firstFormat(kLast)}) {
        TempDir dir("recovery");
        writeFile(dir.file(kSettingsFile), text);
        GameHarness game(dir.path);
        EXPECT_EQ(loaded(game.store()), kLast);
        // Reading the first format is no recovery, so it must not raise a warning either.
        EXPECT_EQ(game.count("log"), 0);
    }
}

TEST(SettingsRecovery, AMissingLastSaveFallsBackToThePreviousOne) {
    // A kill between the two renames of a save leaves only the previous save.
    TempDir dir("recovery");
    writeFile(dir.file(engine::SettingsFolder::kPreviousFileName), engine::writeSettingsText(kPrevious));
    GameHarness game(dir.path);
    EXPECT_EQ(loaded(game.store()), kPrevious);
    // Falling back is reported once, in words of its own, since the loaded progress is one save
    // old.
    EXPECT_EQ(game.count("log", "previous save was used"), 1);
}

TEST(SettingsRecovery, KeptAsideFilesAreNeverOverwritten) {
    TempDir dir("recovery");
    writeFile(dir.file(kSettingsFile) + ".corrupt-1", "kept earlier");
    const std::string outside = dir.path + "/outside";
    writeFile(outside, "not ours");
    // The link leads to an existing file, so writing the damaged text through it would show up in
    // `outside`.
    fs::create_symlink(outside, dir.file(kSettingsFile) + ".corrupt-2");
    writeFile(dir.file(kSettingsFile), "damaged");
    { GameHarness game(dir.path); }
    EXPECT_EQ(readFile(dir.file(kSettingsFile) + ".corrupt-1"), "kept earlier");
    EXPECT_TRUE(fs::is_symlink(dir.file(kSettingsFile) + ".corrupt-2"));
    EXPECT_EQ(readFile(outside), "not ours");
    // Numbers 1 and 2 are taken, the second by a link, so the damaged file goes to the next free
    // one with its contents unchanged.
    EXPECT_EQ(readFile(dir.file(kSettingsFile) + ".corrupt-3"), "damaged");
}

TEST(SettingsRecovery, TheWarningReachesTheTraceOfARun) {
    TempDir dir("recovery");
    writeFile(dir.file(kSettingsFile), "damaged");
    // Declared before the session, which gets a pointer to it, so that it is destroyed after the
    // session.
    std::ostringstream trace;
    host::SessionConfig config;
    config.engine.resourceDir = std::string(PUPCARE_SOURCE_DIR) + "/resources";
    config.engine.dataDir = dir.path;
    config.engine.quietLog = true;
    config.trace = &trace;
    std::string error;
    auto session = host::GameSession::launch(std::move(config), error);
    ASSERT_TRUE(session) << error;
    // No frame has run yet: the warning given while the store opens during launch must already be
    // in the trace, and quietLog must not keep it out.
    EXPECT_NE(trace.str().find("is damaged"), std::string::npos) << trace.str().substr(0, 400);
}

}  // namespace
