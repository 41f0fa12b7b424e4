#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace App {

/// A file named on the command line, with the option that named it.
struct NamedFile {
  std::string option;
  std::filesystem::path path;
};

/// The checks on the files a run writes (trace, recording, picture) and reads (a recording to play back), made
/// before the run starts so that a run that would fail to write, hang on a pipe or overwrite the save file is
/// refused before anything is saved. Each answers empty when the files may be used, else one line naming the
/// option and saying why not.
namespace RunFiles {

/// A folder to write in: one that exists as a folder we can write to, or that can be made.
std::string CheckFolder(const NamedFile& folder);
/// A file to read: a regular file (a pipe or a device could block or never end).
std::string CheckInput(const NamedFile& input);
/// Files to write: each a new or a regular file, outside every folder of `dataFolders` (where the save file lives),
/// none the same file as another or as an input, and each takes a real write (taken back at once).
std::string CheckOutputs(const std::vector<NamedFile>& outputs, const std::vector<NamedFile>& inputs,
                         const std::vector<std::filesystem::path>& dataFolders);

}  // namespace RunFiles

}  // namespace App
