// Choosing the writer and feeding it the copies of the networks, in one reading of the file or,
// for formats that begin with the model's counts, in two.
#include "wgstool/convert.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "wgstool/commandline.h"
#include "wgstool/copies.h"
#include "wgstool/modelwriter.h"

namespace wgstool {

namespace {

std::string extensionof(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

bool knownformat(const std::string& path) {
  const std::string e = extensionof(path);
  return e == ".vtm" || e == ".vtk" || e == ".stl" || e == ".obj" || e == ".xyz" || e == ".dat";
}

}  // namespace

std::unique_ptr<modelwriter> makewriter(const std::string& path, const std::string& title) {
  const std::string extension = extensionof(path);
  if (extension == ".vtm") return makevtmwriter(path);
  if (extension == ".vtk") return makelegacyvtkwriter(path, title);
  if (extension == ".stl") return makestlwriter(path, title);
  if (extension == ".obj") return makeobjwriter(path, title);
  if (extension == ".xyz") return makeplot3dwriter(path);
  if (extension == ".dat") return maketecplotwriter(path, title);
  return nullptr;
}

int runconvert(const std::string& input, const std::string& output, const wgsoptions& options) {
  if (extensionof(output) == ".wgs") return convertwgs(input, output, options);
  if (options.symmetry >= 0 || options.applyplacement) {
    throw usageerror("--symmetry and --apply-placement are options of a .wgs output, not of " +
                     output);
  }
  return runconvert(input, output, options.mirror);
}

int runconvert(const std::string& input, const std::string& output, bool mirror) {
  if (extensionof(output) == ".wgs") return convertwgs(input, output, wgsoptions{mirror});
  if (!knownformat(output)) {
    throw usageerror("cannot tell the format of " + output + " from its extension; use " +
                     knownextensions);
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
