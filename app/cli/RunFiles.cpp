/*
 * Checks the files and folders named on the command line by trying them, and answers with the
 * first problem as one line of text. Paths are compared after links and ".." are resolved, so that
 * a different spelling can't hide that two options share a file or that an output lies in a data
 * folder. For an output the comparisons come first and the trial write last, because that write
 * touches the disk.
 */
#include "app/cli/RunFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace App::RunFiles {

namespace {

/// The path with every link and ".." resolved as far as it exists, so two spellings of one file compare equal.
std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  // When the links can't be resolved, the plain absolute path still allows a comparison.
  return error ? std::filesystem::absolute(path, error) : resolved;
}

bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  // For the folder /a/save, the file /a/save/x.png gives "x.png" and is inside, while /a/x.png
  // gives "../x.png" and is not. The folder itself gives "." and counts as inside; an empty result
  // means there is no relative path between the two.
  const std::filesystem::path relative = Resolved(file).lexically_relative(Resolved(folder));
  return !relative.empty() && *relative.begin() != "..";
}

bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  std::error_code error;
  // On disk this also recognises two hard links to one file, whose paths differ. Files that don't
  // exist yet can't be compared that way and fall through to their resolved paths.
  if (std::filesystem::equivalent(one, other, error)) return true;
  return Resolved(one) == Resolved(other);
}

/// Writes a byte at the end of the file and takes it back (a new file is removed again): a full disk or a file
/// that cannot be written shows now, not after the run.
std::string TryWrite(const NamedFile& output, bool existed) {
  std::error_code error;
  // The size is taken before the write, because it is what the file is cut back to: 120 bytes
  // become 121 and then 120 again.
  const std::uintmax_t size = existed ? std::filesystem::file_size(output.path, error) : 0;
  // Append mode keeps what the file holds; opening it for plain writing would empty it.
  std::FILE* file = std::fopen(output.path.c_str(), "ab");
  if (file == nullptr) return output.option + ": cannot write " + output.path.string() + ": " + std::strerror(errno);
  // The flush matters: without it the byte could rest in the buffer and a full disk would go
  // unnoticed here.
  const bool written = std::fputc('\n', file) != EOF && std::fflush(file) == 0;
  // Saved at once, since closing and restoring the file may change `errno` before the message is
  // built.
  const int problem = errno;
  std::fclose(file);
  if (existed) {
    std::filesystem::resize_file(output.path, size, error);
  } else {
    std::filesystem::remove(output.path, error);
  }
  if (!written) return output.option + ": cannot write " + output.path.string() + ": " + std::strerror(problem);
  return {};
}

std::string CheckOutput(const NamedFile& output, const std::vector<std::filesystem::path>& dataFolders) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(output.path, error);
  const bool existed = std::filesystem::exists(status);
  if (std::filesystem::is_directory(status)) return output.option + ": " + output.path.string() + " is a directory";
  // Has to come before `TryWrite`, because opening a pipe for writing can block until something
  // reads from it.
  if (existed && !std::filesystem::is_regular_file(status)) {
    return output.option + ": " + output.path.string() + " is not a regular file (a pipe or a device)";
  }
  for (const std::filesystem::path& folder : dataFolders) {
    // An empty path stands for no folder and is skipped.
    if (!folder.empty() && Inside(output.path, folder)) {
      return output.option + ": " + output.path.string() + " is inside the data folder " + folder.string() +
             ", where the save file lives";
    }
  }
  return TryWrite(output, existed);
}

}  // namespace

std::string CheckFolder(const NamedFile& folder) {
  const std::filesystem::path& dir = folder.path;
  std::error_code error;
  if (std::filesystem::exists(dir, error) && !std::filesystem::is_directory(dir, error)) {
    return folder.option + ": " + dir.string() + " is not a directory";
  }
  // Makes missing parent folders too, and reports no error when the folder is already there.
  std::filesystem::create_directories(dir, error);
  if (error) return folder.option + ": cannot create " + dir.string() + ": " + error.message();
  const std::filesystem::path probe = dir / ".ravlin-write-check";
  {
    std::ofstream file(probe);
    if (!file) return folder.option + ": cannot write in " + dir.string();
  }
  std::filesystem::remove(probe, error);
  return {};
}

std::string CheckInput(const NamedFile& input) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(input.path, error);
  if (!std::filesystem::exists(status)) return input.option + ": " + input.path.string() + ": cannot be read";
  if (!std::filesystem::is_regular_file(status)) {
    return input.option + ": " + input.path.string() + " is not a regular file";
  }
  return {};
}

std::string CheckOutputs(const std::vector<NamedFile>& outputs, const std::vector<NamedFile>& inputs,
                         const std::vector<std::filesystem::path>& dataFolders) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const NamedFile& output = outputs[i];
    // Comparing with the earlier outputs only covers each pair once, and the message names the
    // later option first.
    for (std::size_t j = 0; j < i; ++j) {
      if (SameFile(output.path, outputs[j].path)) {
        return output.option + ": " + output.path.string() + " is the file of " + outputs[j].option + " too";
      }
    }
    // Done before the trial write, so a recording about to be read is never touched by it.
    for (const NamedFile& input : inputs) {
      if (SameFile(output.path, input.path)) {
        return output.option + ": " + output.path.string() + " is the file " + input.option + " reads";
      }
    }
    if (std::string problem = CheckOutput(output, dataFolders); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace App::RunFiles
