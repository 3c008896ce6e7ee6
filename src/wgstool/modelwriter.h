// What convert hands the format writers: the networks of the model one copy at a time, placed by
// their headers, with the symmetry images after the network they belong to.
//
// Writers of faces take a panel's corners in the order point (l, p), (l+1, p), (l+1, p+1),
// (l, p+1): by the right-hand rule the face then looks to the side that a WGS network's outside
// is on, the step to the next line crossed with the step to the next point, as every network
// that gridloft writes is made. A mirror image takes them the other way round.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "wgs/network.h"

namespace wgstool {

// One copy of a network as it stands in the model.
struct block {
  std::size_t number = 0;  // the network's place in the file, shared by its images
  std::string name;        // an image's name says which image it is
  std::size_t lines = 0;
  std::size_t perline = 0;
  bool inverted = false;   // a mirror image: faces take their corners in the other order
};

class modelwriter {
 public:
  virtual ~modelwriter() = default;

  // A format that begins with counts for the whole model gets every block's shape, from a
  // first reading of the file, before the first block.
  virtual bool wantsshapes() const { return false; }
  virtual void shapes(std::span<const block> /*all*/) {}

  // One block and its points (those of `grid`, already placed).
  virtual void write(const block& b, const wgs::network& grid) = 0;

  // Completes the output; before this nothing written is whole.
  virtual void finish() = 0;
  // Removes what was written, after a failure.
  virtual void discard() = 0;
};

// The writer for the format that the path's extension names; nullptr for an unknown one.
std::unique_ptr<modelwriter> makewriter(const std::string& path, const std::string& title);

// The extensions makewriter knows, for the message about an unknown one.
constexpr const char* knownextensions = ".vtm, .vtk, .stl, .obj, .xyz, .dat or .wgs";

// Writers for each format.
std::unique_ptr<modelwriter> makevtmwriter(const std::string& path);
std::unique_ptr<modelwriter> makelegacyvtkwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> makestlwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> makeobjwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> makeplot3dwriter(const std::string& path);
std::unique_ptr<modelwriter> maketecplotwriter(const std::string& path, const std::string& title);

}  // namespace wgstool
