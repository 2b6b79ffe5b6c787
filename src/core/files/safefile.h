// Getting whole files in and out without ever losing, splitting or exposing one: the single save
// routine every writer uses, and the bounded read every reader starts with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/fileerror.h"

namespace orva {

// Far above the largest file any reader accepts as valid (a full project is below 2 MB), so that
// a device, a runaway file or a wrong pick is refused before it is read whole.
inline constexpr std::size_t readLimitBytes = 64u << 20;

// The whole content of a regular file (a symbolic link is followed). Refuses directories,
// devices, pipes and sockets without waiting for them, and files larger than readLimitBytes.
// Throws FileError.
std::string ReadWholeFile(const std::string& path);

// Replaces the file at `path` with `bytes`, so that at every moment the target holds either its
// old or its new content in full:
// - a symbolic link is followed, and the file it names is replaced; the link stays;
// - the new content goes to a temporary file that exists under no name (or under an
//   unpredictable one created exclusively, never through a link) in the target's real folder;
//   it gets the target's permissions and, where the system allows, its owner and group; it is
//   flushed to disk, renamed over the target, and the folder is flushed;
// - a file with further hard links, or in a folder where the user may write the file but not
//   create one, is overwritten in place and put back as it was when that fails (only a kill in
//   that moment can leave such a file broken: keeping the links costs the rename);
// - a target that is not a regular file, or that the user may not write, is refused and left
//   untouched; no temporary file outlives a failure.
// Writers of files the user names (projects, settings, climate stations, catalogs, exports,
// documents) all come through here.
FileStatus SaveFileSafely(const std::string& path, std::string_view bytes);

}  // namespace orva
