// Bounded whole-file reads and the one save routine, on the system calls that make them safe:
// exclusive creation, no link followed by accident, work relative to the target's real folder,
// flushes before and after the rename.
#include "files/safefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

namespace orva {

namespace {

// Closes a descriptor on every way out.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Some file systems report a failed write only when the file is closed.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_ = -1;
};

[[noreturn]] void fail(const BiText& description) {
  throw FileError{description};
}

[[noreturn]] void failErrno(int error) {
  throw FileError{DescribeErrno(error)};
}

BiText describeKind(mode_t mode) {
  if (S_ISDIR(mode)) return fileErrors::isDirectory;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return fileErrors::isDevice;
  return fileErrors::notAFile;
}

void writeAll(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      failErrno(errno);
    }
    if (n == 0) failErrno(EIO);
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
}

// Reads to the end of an open regular file; more than readLimitBytes is refused.
std::string readAll(int fd, off_t sizeHint) {
  if (sizeHint > static_cast<off_t>(readLimitBytes)) fail(fileErrors::tooLarge);
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(sizeHint) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (bytes.size() > readLimitBytes) fail(fileErrors::tooLarge);
      bytes.resize(std::min(bytes.size() * 2 + 4096, readLimitBytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      failErrno(errno);
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > readLimitBytes) fail(fileErrors::tooLarge);
  bytes.resize(used);
  return bytes;
}

// The folder part and the name part of a path, split at its last "/".
std::pair<std::string, std::string> splitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

Fd openFolder(int base, const std::string& folder) {
  Fd fd(::openat(base, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) failErrno(errno);
  return fd;
}

std::string readLink(int dir, const std::string& name) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlinkat(dir, name.c_str(), target.data(), target.size());
    if (n < 0) failErrno(errno);
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// The file a save replaces: the real folder it is in, its name there, and what is there now.
struct Target {
  Fd dir;
  std::string name;
  bool exists = false;
  struct stat st {};
};

Target resolveTarget(const std::string& path) {
  auto [folder, name] = splitPath(path);
  if (name.empty()) fail(fileErrors::isDirectory);
  Target t;
  t.dir = openFolder(AT_FDCWD, folder);
  t.name = name;
  // As the system itself gives up on link chains.
  for (int hop = 0;; ++hop) {
    if (::fstatat(t.dir.get(), t.name.c_str(), &t.st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return t;  // a new file, or a link to one still to be made
      failErrno(errno);
    }
    if (!S_ISLNK(t.st.st_mode)) {
      t.exists = true;
      return t;
    }
    if (hop == 40) fail(fileErrors::tooManyLinks);
    const std::string link = readLink(t.dir.get(), t.name);
    auto [linkFolder, linkName] = splitPath(link);
    if (linkName.empty()) fail(fileErrors::isDirectory);
    t.dir = openFolder(link.front() == '/' ? AT_FDCWD : t.dir.get(), linkFolder);
    t.name = linkName;
  }
}

// A name nobody can guess, so that nothing can be planted under it in a shared folder.
std::string temporaryName() {
  static std::mt19937_64 generator = [] {
    std::seed_seq seed{static_cast<unsigned long long>(
                           std::chrono::steady_clock::now().time_since_epoch().count()),
                       static_cast<unsigned long long>(::getpid())};
    try {
      std::random_device device;
      return std::mt19937_64(static_cast<unsigned long long>(device()) << 32 | device());
    } catch (...) {
      return std::mt19937_64(seed);
    }
  }();
  char name[40];
  std::snprintf(name, sizeof name, ".orva-%016llx.tmp",
                static_cast<unsigned long long>(generator()));
  return name;
}

// Content, then the old file's owner and permissions (owner first: a change of owner clears
// set-id bits), then to disk.
void fill(int fd, std::string_view bytes, const Target& target) {
  writeAll(fd, bytes, 0);
  if (target.exists) {
    if (target.st.st_uid != ::geteuid() || target.st.st_gid != ::getegid()) {
      if (::fchown(fd, target.st.st_uid, target.st.st_gid) != 0) {
        // Not allowed to give the file away: keep at least the group the project was shared with.
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), target.st.st_gid);
      }
    }
    if (::fchmod(fd, target.st.st_mode & 07777) != 0) failErrno(errno);
  }
  if (::fsync(fd) != 0) failErrno(errno);
}

// Writes the new content to a file of the target's folder under a fresh name and returns the
// name. An unnamed file is written first where the system has them, so that a kill while
// writing leaves nothing behind.
std::string stage(const Target& target, std::string_view bytes) {
  const int dir = target.dir.get();
  {
    Fd fd(::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.valid()) {
      fill(fd.get(), bytes, target);
      const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
      for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName();
        if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
          if (!fd.close()) {
            const int error = errno;
            ::unlinkat(dir, name.c_str(), 0);
            failErrno(error);
          }
          return name;
        }
        if (errno != EEXIST) break;  // no /proc: write it again under a name
      }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      failErrno(errno);
    }
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = temporaryName();
    Fd fd(::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      failErrno(errno);
    }
    try {
      fill(fd.get(), bytes, target);
      if (!fd.close()) failErrno(errno);
    } catch (const FileError&) {
      fd.reset();
      ::unlinkat(dir, name.c_str(), 0);
      throw;
    }
    return name;
  }
  failErrno(EEXIST);
}

// Keeps the target's inode (and so its other names) by writing into it; the old content goes
// back when the new one cannot be written whole.
void overwriteInPlace(const Target& target, std::string_view bytes) {
  Fd fd(::openat(target.dir.get(), target.name.c_str(),
                 O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) failErrno(errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) failErrno(errno);
  if (!S_ISREG(st.st_mode)) fail(describeKind(st.st_mode));
  const std::string old = readAll(fd.get(), st.st_size);
  try {
    writeAll(fd.get(), bytes, 0);
    if (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) failErrno(errno);
    if (::fsync(fd.get()) != 0) failErrno(errno);
  } catch (const FileError&) {
    try {
      writeAll(fd.get(), old, 0);
      [[maybe_unused]] const int truncated = ::ftruncate(fd.get(), static_cast<off_t>(old.size()));
      ::fsync(fd.get());
    } catch (const FileError&) {
      // The first failure is the one to report.
    }
    throw;
  }
  if (!fd.close()) failErrno(errno);
}

bool refusedByFolder(int error) {
  return error == EACCES || error == EPERM;
}

void save(const std::string& path, std::string_view bytes) {
  const Target target = resolveTarget(path);
  if (target.exists) {
    if (!S_ISREG(target.st.st_mode)) fail(describeKind(target.st.st_mode));
    // Also for a user who could write it anyway: protecting the file was a decision.
    if ((target.st.st_mode & 0222) == 0) fail(fileErrors::readOnly);
    if (::faccessat(target.dir.get(), target.name.c_str(), W_OK, AT_EACCESS) != 0) {
      failErrno(errno);
    }
    if (target.st.st_nlink > 1) {
      overwriteInPlace(target, bytes);
      return;
    }
  }
  std::string temporary;
  try {
    temporary = stage(target, bytes);
  } catch (const FileError& error) {
    // A folder the user may not create files in, holding a file the user may write.
    if (!target.exists || !(error == fileErrors::accessDenied)) throw;
    overwriteInPlace(target, bytes);
    return;
  }
  const int dir = target.dir.get();
  if (::renameat(dir, temporary.c_str(), dir, target.name.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(dir, temporary.c_str(), 0);
    // A folder with the sticky bit lets only the owner replace the file; writing it is allowed.
    if (!target.exists || !refusedByFolder(error)) failErrno(error);
    overwriteInPlace(target, bytes);
    return;
  }
  // The rename itself must reach the disk; some file systems cannot flush a folder.
  ::fsync(dir);
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  // Not blocking: opening a pipe without a writer would otherwise wait forever.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT) fail(fileErrors::notFound);
    failErrno(errno);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) failErrno(errno);
  if (!S_ISREG(st.st_mode)) fail(describeKind(st.st_mode));
  return readAll(fd.get(), st.st_size);
}

FileStatus SaveFileSafely(const std::string& path, std::string_view bytes) {
  try {
    save(path, bytes);
  } catch (const FileError& error) {
    return error;
  }
  return std::nullopt;
}

}  // namespace orva
