// Whole files: read in one piece within a bound, and written so that the file a reader
// finds is always either the old one or the new one, never a mix and never through a link
// someone planted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "text/text.h"

namespace qiro {

// Why a file could not be read whole.
enum class ReadFailure {
  kNone,          // read whole
  kMissing,       // nothing at the path, or a link to nothing
  kSystem,        // the system refused or failed: the reason says why
  kTooLarge,      // more bytes than the bound
  kNotPlainFile,  // a folder, a pipe, a device
};

struct WholeRead {
  ReadFailure failure = ReadFailure::kNone;
  std::string systemReason;  // the system's own words, for kSystem
  bool read() const { return failure == ReadFailure::kNone; }
  // Something stands at the path that could not be read: it is not ours to replace blindly.
  bool unreadable() const {
    return failure != ReadFailure::kNone && failure != ReadFailure::kMissing;
  }
};

// The bytes of the plain file at path, its links followed, when it holds at most maxBytes.
// A larger file is refused before any byte is read; bytes is empty on any failure. A pipe
// or a device is never opened for reading, so the call cannot hang.
WholeRead readWholeFile(std::string& bytes, TextView path, std::int64_t maxBytes);

struct WholeWrite {
  bool written = false;
  // Something other than a plain file stands at the target: it is never replaced.
  bool notPlainFile = false;
  std::string systemReason;  // the system's own words when not written
};

// Replaces the file path names (the final target when path is a symbolic link, which stays)
// with bytes: a temporary file of a unique name is made beside that target, exclusively,
// never through a link and with the permission bits of the file it replaces from the start,
// written, flushed to the disk and renamed over it; the folder is flushed last. A folder, a
// device, a pipe or a socket at the target is never replaced. On any failure the temporary
// file is removed and the old file stays byte for byte. Temporary files of the same pattern
// that a killed writer left behind are removed first; a live writer's file is locked, so two
// writers at the same moment each leave a whole file and the last rename wins.
WholeWrite writeWholeFile(std::string_view bytes, TextView path);

// The file path finally names once its symbolic links are followed (a missing target
// included); path itself when it is no link.
Text linkTarget(TextView path);

// Whether fileName is one of the temporary files writeWholeFile makes for targetName:
// targetName, ".tmp-" and six letters or digits.
bool isTemporaryNameOf(std::string_view fileName, std::string_view targetName);

// Why a file could not be moved aside.
enum class AsideFailure {
  kNone,
  kNotPlainFile,   // only a plain file is ever moved
  kLinkElsewhere,  // path is a link to another folder, where nothing is moved
  kSystem,         // the system refused: the reason says why
};

struct KeptAside {
  AsideFailure failure = AsideFailure::kNone;
  std::string systemReason;  // the system's own words, for kSystem
  Text path;                 // where the file's bytes are kept
  bool kept() const { return failure == AsideFailure::kNone; }
};

// Keeps the plain file path names (its link's target when path is a link to the same folder)
// under a free name beside it: path, ".", tag, "-" and the local date and time as
// YYYYMMDD-HHMMSS, with "-2", "-3"... when that name is taken. When a file kept so before
// holds the same bytes, nothing is moved and that file is answered: the bytes are kept once.
KeptAside moveAside(TextView path, std::string_view tag);

// Whether path is a symbolic link whose final target lies in another folder.
bool linkLeavesFolder(TextView path);

// Descriptors 0, 1 and 2 that are closed are opened on the null device, so that no file or
// connection opened later takes their numbers and receives what is meant for them.
void openClosedStandardDescriptors();

// Tests only: fault answers an error number with which reading path fails after it was
// opened, or 0; names answers the temporary file name for a target's attempt n. Empty
// functions restore the real behaviour.
void setReadFaultForTesting(std::function<int(std::string_view path)> fault);
void setTemporaryNamesForTesting(
    std::function<std::string(std::string_view targetName, int attempt)> names);

}  // namespace qiro
