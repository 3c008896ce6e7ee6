// Choosing the writer and feeding it the copies of the networks, in one reading of the file or,
// for formats that begin with the model's counts, in two.
#include "wgstool/convert.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "wgstool/commandline.h"
#include "wgstool/copies.h"
#include "wgstool/mayreplace.h"
#include "wgstool/modelwriter.h"

namespace wgstool {

namespace {

std::string extensionof(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The formats by extension: the writer, how to know a file that it wrote, and for a format
// with a folder of pieces beside it, how to know a piece.
struct outputformat {
  std::string_view extension;
  std::unique_ptr<modelwriter> (*make)(const std::string& path, const std::string& title);
  ownheader own;
  ownheader ownpiece = nullptr;
};

constexpr outputformat formats[] = {
    {".vtm", [](const std::string& path, const std::string&) { return makevtmwriter(path); },
     ownvtm, ownvts},
    {".vtk", makelegacyvtkwriter, ownlegacyvtk},
    {".stl", makestlwriter, ownstl},
    {".obj", makeobjwriter, ownobj},
    {".xyz", [](const std::string& path, const std::string&) { return makeplot3dwriter(path); },
     ownplot3d},
    {".tec", maketecplotwriter, owntecplot},
    {".dat", maketecplotwriter, owntecplot},
};

const outputformat* formatof(const std::string& path) {
  const std::string extension = extensionof(path);
  for (const outputformat& f : formats) {
    if (f.extension == extension) return &f;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<modelwriter> makewriter(const std::string& path, const std::string& title) {
  const outputformat* format = formatof(path);
  return format == nullptr ? nullptr : format->make(path, title);
}

int runconvert(const std::string& input, const std::string& output, bool mirror, bool force) {
  const outputformat* format = formatof(output);
  if (format == nullptr) {
    throw usageerror("cannot tell the format of " + output + " from its extension; use " +
                     knownextensions);
  }
  const std::string inputs[] = {input};
  mayreplace(output, inputs, format->own, force);
  if (format->ownpiece != nullptr) {
    mayreplacefolder(vtmpiecefolder(output), inputs, format->ownpiece, force);
  }
  const std::string title = readtitle(input);
  const std::unique_ptr<modelwriter> writer = makewriter(output, title);
  std::size_t nonfinite = 0;
  try {
    if (writer->wantsshapes()) {
      std::vector<block> shapes;
      eachcopy(input, mirror, [&](const block& b, const wgs::network&) { shapes.push_back(b); });
      writer->shapes(shapes);
    }
    nonfinite = eachcopy(input, mirror, [&](const block& b, const wgs::network& grid) {
      writer->write(b, grid);
    });
    writer->finish();
  } catch (...) {
    writer->discard();
    throw;
  }
  if (nonfinite > 0) {
    std::fprintf(stderr, "wgstool: %s has %zu values that are not finite; they were written as "
                 "they are\n", input.c_str(), nonfinite);
    return exitmalformed;
  }
  return exitsuccess;
}

}  // namespace wgstool
