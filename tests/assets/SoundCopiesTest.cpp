// No two sound files under resources/ carry the same bytes unless
// assets/manifest/shared_sounds.txt says they are meant to: a sound copied under a
// second name (a praise voice that says what another one says) is a slip the
// sound pipeline only catches when the sounds are remade.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = PUPCARE_SOURCE_DIR;

using NamePair = std::pair<std::string, std::string>;  // first < second

NamePair ordered(std::string a, std::string b) {
    if (b < a) std::swap(a, b);
    return {std::move(a), std::move(b)};
}

bool isSound(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".mp3" || ext == ".wav" || ext == ".ogg";
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every pair of sound files in the folder (and below) whose bytes are identical,
// named by their paths relative to the folder.
std::set<NamePair> identicalSoundPairs(const fs::path& folder) {
    std::map<std::string, std::vector<std::string>> namesByBytes;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && isSound(entry.path()))
            namesByBytes[readBytes(entry.path())].push_back(fs::relative(entry.path(), folder).generic_string());
    std::set<NamePair> pairs;
    for (const auto& [bytes, names] : namesByBytes)
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j) pairs.insert(ordered(names[i], names[j]));
    return pairs;
}

// The pairs the list allows; a line that is not "file<TAB>file<TAB>why" is a failure.
std::set<NamePair> readSharedList(const fs::path& list) {
    std::set<NamePair> pairs;
    std::ifstream in(list);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty() ||
            fields[0] == fields[1]) {
            ADD_FAILURE() << list.filename().string() << ":" << number << ": expected file<TAB>file<TAB>why";
            continue;
        }
        pairs.insert(ordered(fields[0], fields[1]));
    }
    return pairs;
}

// A folder of made-up sound files for the search itself.
class SoundFolder : public testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("pupcare-sounds-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "more");
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
};

TEST_F(SoundFolder, PairsEveryIdenticalSoundAndNothingElse) {
    const std::string woof(300, 'w');
    write("m_a.mp3", woof);
    write("m_b.mp3", woof);
    write("more/m_c.MP3", woof);             // below the folder, upper-case extension
    write("m_d.mp3", woof.substr(1) + "x");  // same size, last byte differs
    write("m_e.mp3", woof + "w");            // one byte longer
    write("c_picture.png", woof);            // not a sound
    write("m_quiet.wav", "");                // two empty files are copies too
    write("m_silent.ogg", "");
    const std::set<NamePair> expected = {{"m_a.mp3", "m_b.mp3"},
                                         {"m_a.mp3", "more/m_c.MP3"},
                                         {"m_b.mp3", "more/m_c.MP3"},
                                         {"m_quiet.wav", "m_silent.ogg"}};
    EXPECT_EQ(identicalSoundPairs(dir), expected);
}

TEST_F(SoundFolder, TheListTakesPairsInEitherOrderAndRefusesBrokenLines) {
    write("list.txt",
          "# comment\n"
          "\n"
          "m_b.mp3\tm_a.mp3\tthe same chime on two screens\r\n"
          "m_c.mp3\tm_d.mp3\n"
          "m_e.mp3\tm_e.mp3\titself\n");
    testing::TestPartResultArray failures;
    std::set<NamePair> listed;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        listed = readSharedList(dir / "list.txt");
    }
    EXPECT_EQ(listed, (std::set<NamePair>{{"m_a.mp3", "m_b.mp3"}}));
    ASSERT_EQ(failures.size(), 2) << "the line without a reason and the file paired with itself";
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("list.txt:4"), std::string::npos);
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("list.txt:5"), std::string::npos);
}

TEST(SoundCopies, EverySoundOfTheGameIsItsOwnRecordingUnlessListed) {
    const std::set<NamePair> identical = identicalSoundPairs(kRoot / "resources");
    const std::set<NamePair> listed = readSharedList(kRoot / "assets" / "manifest" / "shared_sounds.txt");
    for (const auto& [a, b] : identical)
        if (!listed.contains({a, b}))
            ADD_FAILURE() << a << " and " << b << " are byte-identical: give one its own source, or list the pair "
                          << "with its reason in assets/manifest/shared_sounds.txt";
    for (const auto& [a, b] : listed)
        if (!identical.contains({a, b}))
            ADD_FAILURE() << "shared_sounds.txt lists " << a << " and " << b
                          << ", which are not identical sound files any more";
}

}  // namespace
