// Reading the table of output formats: the format of a path, the list of extensions for a
// message and the lines of help.
#include "wgstool/export/formats.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace wgstool {

namespace {

// The help gives every description from this column on, or two spaces after a longer list of
// extensions.
constexpr std::size_t descriptioncolumn = 9;

std::string lowercaseextension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

std::string piecefolder(const std::string& path) {
  return std::filesystem::path(path).replace_extension().string();
}

const outputformat* formatof(const std::string& path, std::span<const outputformat> table) {
  const std::string extension = lowercaseextension(path);
  for (const outputformat& row : table) {
    bool found = false;
    eachword(row.extensions, [&](std::string_view word) { found = found || word == extension; });
    if (found) return &row;
  }
  return nullptr;
}

std::string extensionlist(std::span<const outputformat> table) {
  std::vector<std::string_view> all;
  for (const outputformat& row : table) {
    eachword(row.extensions, [&](std::string_view word) { all.push_back(word); });
  }
  std::string list;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i > 0) list += i + 1 == all.size() ? " or " : ", ";
    list += all[i];
  }
  return list;
}

std::string formathelp(std::span<const outputformat> table) {
  std::string help;
  for (const outputformat& row : table) {
    std::string names = "  ";
    eachword(row.extensions, [&](std::string_view word) {
      if (names.size() > 2) names += ", ";
      names += word;
    });
    const std::size_t column = std::max(descriptioncolumn, names.size() + 2);
    help += names + std::string(column - names.size(), ' ');
    for (const char c : row.description) {
      help += c;
      if (c == '\n') help += std::string(column, ' ');
    }
    help += '\n';
  }
  return help;
}

}  // namespace wgstool
