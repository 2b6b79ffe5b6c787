// The one save routine over every kind of target, and the bounded read over what is no file.
#include "files/safefile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/textfile.h"
#include "tempdir.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

const std::string oldContent = "old content\r\n";
// New content begins with a version line, so it can be told apart from the old content.
const std::string newContent = "ORVA-S-55\r\nnew content\r\n";

bool isRoot() {
  return ::geteuid() == 0;
}

// Uses lstat, so a link reports its own type rather than its target's. Any failure is recorded as
// a test failure and a zero mode is returned.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode;
}

// Only names containing both "orva" and ".tmp" count, and only in this one folder. Planted entries
// named "p.do.orva-tmp" have "-tmp" instead of ".tmp", so they are not counted as leftovers.
std::vector<std::string> leftovers(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find("orva") != std::string::npos && name.find(".tmp") != std::string::npos) {
      names.push_back(name);
    }
  }
  return names;
}

// Keeps a file size limit for one case; the limit makes a write fail as a full disk would.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
  // process. Only the soft limit is lowered. The saved limit and the saved handler are both put
  // back by the destructor.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  // Copying is forbidden, so the limit and handler are restored exactly once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

struct SaveCase {
  const char* what;
  // Prepares the folder and returns the path the save is given.
  std::function<std::string(const test::TempDir&)> prepare;
  const char* error;  // German description, nullptr when the save succeeds
  // Where the content is expected afterwards (the target itself when empty) ...
  std::function<std::string(const test::TempDir&)> contentAt;
  // ... and further checks.
  std::function<void(const test::TempDir&)> check;
  // When set, the run lowers the file size limit to four bytes below the new content, so the write
  // stops partway.
  bool diskFull = false;  // the disk is full before the new content is written whole
};

// Gives gtest the case description to print instead of the struct's raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
  *os << c.what;
}

// Every case built on this uses the target p.do, holding the old content with the given permission
// bits.
std::string plain(const test::TempDir& dir, mode_t mode = 0640) {
  const std::string path = dir.write("p.do", oldContent);
  ::chmod(path.c_str(), mode);
  return path;
}

const SaveCase saveCases[] = {
    {"plain file keeps its permissions", [](const test::TempDir& d) { return plain(d, 0640); },
     nullptr, nullptr,
     [](const test::TempDir& d) { EXPECT_EQ(modeOf(d.file("p.do")) & 07777, 0640u); }},
    {"private file stays private", [](const test::TempDir& d) { return plain(d, 0600); }, nullptr,
     nullptr, [](const test::TempDir& d) { EXPECT_EQ(modeOf(d.file("p.do")) & 07777, 0600u); }},
    {"new file", [](const test::TempDir& d) { return d.file("neu.do"); }, nullptr, nullptr,
     nullptr},
    {"read-only file is refused", [](const test::TempDir& d) { return plain(d, 0444); },
     "Datei ist schreibgeschützt", nullptr,
     [](const test::TempDir& d) { EXPECT_EQ(modeOf(d.file("p.do")) & 07777, 0444u); }},
    {"symbolic link: the file it names is replaced, the link stays",
     [](const test::TempDir& d) {
       // The link target is relative, so it is resolved from the link's folder. The new content
       // must reach real/p.do, and no temporary file may stay beside it.
       fs::create_directory(d.path() / "real");
       d.write("real/p.do", oldContent);
       fs::create_symlink("real/p.do", d.path() / "link.do");
       return d.file("link.do");
     },
     nullptr, [](const test::TempDir& d) { return d.file("real/p.do"); },
     [](const test::TempDir& d) {
       EXPECT_TRUE(fs::is_symlink(d.path() / "link.do"));
       EXPECT_TRUE(leftovers(d.path() / "real").empty());
     }},
    {"link to a link to a file not yet there",
     [](const test::TempDir& d) {
       // a.do names b.do by absolute path, and b.do names c.do, which does not exist yet. The save
       // creates c.do and leaves b.do a link.
       fs::create_symlink(d.file("b.do"), d.path() / "a.do");
       fs::create_symlink("c.do", d.path() / "b.do");
       return d.file("a.do");
     },
     nullptr, [](const test::TempDir& d) { return d.file("c.do"); },
     [](const test::TempDir& d) { EXPECT_TRUE(fs::is_symlink(d.path() / "b.do")); }},
    {"hard link: both names keep sharing the new content",
     [](const test::TempDir& d) {
       // other.do must show the new content and the link count must stay 2. A file swapped in
       // under p.do would leave other.do holding the old bytes.
       const std::string path = plain(d);
       fs::create_hard_link(path, d.path() / "other.do");
       return path;
     },
     nullptr, [](const test::TempDir& d) { return d.file("other.do"); },
     [](const test::TempDir& d) { EXPECT_EQ(fs::hard_link_count(d.path() / "p.do"), 2u); }},
    {"directory is refused",
     [](const test::TempDir& d) {
       fs::create_directory(d.path() / "p.do");
       return d.file("p.do");
     },
     "Ordner statt Datei", nullptr,
     [](const test::TempDir& d) { EXPECT_TRUE(fs::is_directory(d.path() / "p.do")); }},
    {"device is refused and stays a device", [](const test::TempDir&) { return "/dev/null"; },
     "Gerät statt Datei", nullptr,
     [](const test::TempDir&) { EXPECT_TRUE(S_ISCHR(modeOf("/dev/null"))); }},
    {"link to a device is refused",
     [](const test::TempDir& d) {
       fs::create_symlink("/dev/null", d.path() / "p.do");
       return d.file("p.do");
     },
     "Gerät statt Datei", nullptr, nullptr},
    {"named pipe is refused without waiting",
     [](const test::TempDir& d) {
       ::mkfifo(d.file("p.do").c_str(), 0600);
       return d.file("p.do");
     },
     "Keine gewöhnliche Datei", nullptr, nullptr},
    {"link planted under the old temporary name is not followed",
     [](const test::TempDir& d) {
       // After the save, the file behind the planted link must still hold "victim".
       d.write("victim.txt", "victim");
       fs::create_symlink(d.file("victim.txt"), d.path() / "p.do.orva-tmp");
       return plain(d);
     },
     nullptr, nullptr,
     [](const test::TempDir& d) { EXPECT_EQ(test::readBytes(d.file("victim.txt")), "victim"); }},
    {"directory planted under the old temporary name does not block",
     [](const test::TempDir& d) {
       fs::create_directory(d.path() / "p.do.orva-tmp");
       return plain(d);
     },
     nullptr, nullptr, nullptr},
    {"full disk", [](const test::TempDir& d) { return plain(d); }, "Datenträger voll", nullptr,
     nullptr, true},
    {"name too long", [](const test::TempDir& d) { return d.file(std::string(300, 'x') + ".do"); },
     "Dateiname zu lang", nullptr, nullptr},
    {"missing folder", [](const test::TempDir& d) { return d.file("fehlt/p.do"); },
     "Pfad nicht gefunden", nullptr, nullptr},
};

class SaveTarget : public testing::TestWithParam<SaveCase> {};

// Each case either replaces the content or fails with its German message. If it fails, a regular
// file that existed keeps its old content. In every case the folder holds no temporary file
// afterwards.
TEST_P(SaveTarget, ReplacesOrRefusesAndNeverLeavesATemporaryFile) {
  const SaveCase& c = GetParam();
  test::TempDir dir;
  const std::string path = c.prepare(dir);
  const std::string contentAt = c.contentAt ? c.contentAt(dir) : path;
  std::error_code ignored;
  // Checked before the save with the error_code overload, so a missing path gives false instead of
  // throwing. An error case checks the old content only when a regular file was there.
  const bool existed = fs::is_regular_file(contentAt, ignored);
  FileStatus status;
  {
    // The braces lift the size limit before the checks below read the files.
    std::optional<FileSizeLimit> limit;
    if (c.diskFull) limit.emplace(newContent.size() - 4);
    status = SaveFileSafely(path, newContent);
  }
  if (c.error) {
    // A FileStatus that tests true carries an error; its description has a German text.
    ASSERT_TRUE(status) << c.what;
    EXPECT_EQ(FileErrorMessage(saveErrorPrefix, path, *status, 0),
              saveErrorPrefix + path + ": " + c.error);
    if (existed) {
      EXPECT_EQ(test::readBytes(contentAt), oldContent) << c.what;
    }
  } else {
    ASSERT_FALSE(status) << c.what << ": " << status->description.de;
    EXPECT_EQ(test::readBytes(contentAt), newContent) << c.what;
    // Reading through the given path follows any links, so the new content must be visible by that
    // name too.
    EXPECT_EQ(test::readBytes(path), newContent) << c.what;
  }
  if (c.check) c.check(dir);
  EXPECT_EQ(leftovers(dir.path()), std::vector<std::string>{}) << c.what;
}

// Test names come from the case index because the descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, SaveTarget, testing::ValuesIn(saveCases),
                         [](const testing::TestParamInfo<SaveCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

TEST(SaveFileSafely, KeepsTheOwnerWhereAllowed) {
  // Only root may hand the file to another owner, so the test is skipped otherwise.
  if (!isRoot()) GTEST_SKIP() << "only root may give a file to another user";
  test::TempDir dir;
  const std::string path = plain(dir, 0604);
  // After the save, the owner, group and the 0604 bits must all still be those set here.
  ASSERT_EQ(::chown(path.c_str(), 1234, 4321), 0);
  ASSERT_FALSE(SaveFileSafely(path, newContent));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 4321u);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
}

// A 0555 folder forbids creating a temporary file, yet the save must succeed by writing into the
// existing file. Write permission is restored before the assertions, so an early ASSERT return
// does not keep the directory from being removed.
TEST(SaveFileSafely, WritesInPlaceWhereTheFolderRefusesNewFiles) {
  if (isRoot()) GTEST_SKIP() << "folder permissions do not bind root";
  test::TempDir dir;
  fs::create_directory(dir.path() / "locked");
  const std::string path = dir.write("locked/p.do", oldContent);
  ::chmod((dir.path() / "locked").c_str(), 0555);
  const FileStatus status = SaveFileSafely(path, newContent);
  ::chmod((dir.path() / "locked").c_str(), 0755);
  ASSERT_FALSE(status) << status->description.de;
  EXPECT_EQ(test::readBytes(path), newContent);
}

// Each path must raise FileError with the matching description. /dev/zero and /dev/urandom never
// end, and a pipe may block. The link is followed to the big file and judged by that file's size.
TEST(ReadWholeFile, RefusesWhatIsNoFileOfItsKindBeforeReadingIt) {
  test::TempDir dir;
  ::mkfifo(dir.file("pipe").c_str(), 0600);
  {
    // Sparse: the size counts, not the blocks on disk.
    const std::string big = dir.write("big.do", "");
    // 100 << 20 is 104857600 bytes, which the test expects to exceed the read limit. truncate
    // makes a sparse file of that size without using disk space.
    ASSERT_EQ(::truncate(big.c_str(), 100 << 20), 0);
  }
  fs::create_symlink(dir.file("big.do"), dir.path() / "link.do");
  struct Case {
    std::string path;
    BiText expected;
  };
  const Case cases[] = {
      {"/dev/zero", fileErrors::isDevice},         {"/dev/urandom", fileErrors::isDevice},
      {dir.file("pipe"), fileErrors::notAFile},    {dir.file("big.do"), fileErrors::tooLarge},
      {dir.file("link.do"), fileErrors::tooLarge}, {dir.path().string(), fileErrors::isDirectory},
      {dir.file("none.do"), fileErrors::notFound},
  };
  for (const Case& c : cases) {
    try {
      ReadWholeFile(c.path);
      // This line is reached only if no error was thrown.
      ADD_FAILURE() << c.path;
    } catch (const FileError& e) {
      EXPECT_EQ(e.description, c.expected) << c.path;
    }
  }
}

// The limit is inclusive: exactly readLimitBytes is read in full, and one byte more throws.
TEST(ReadWholeFile, ReadsAFileOfExactlyTheLimit) {
  test::TempDir dir;
  const std::string path = dir.write("limit.do", "");
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(readLimitBytes)), 0);
  EXPECT_EQ(ReadWholeFile(path).size(), readLimitBytes);
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(readLimitBytes) + 1), 0);
  EXPECT_THROW(ReadWholeFile(path), FileError);
}

}  // namespace
}  // namespace orva
