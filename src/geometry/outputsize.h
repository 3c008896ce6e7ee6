// What a component writes, worked out before it writes it: the bytes of its networks in the
// geometry file and of its lines in the debug listing, from the counts alone. A count such as
// NFS 2147483647 asks for hundreds of gigabytes of text; the generators ask here first, and a
// component whose output would not fit the free space of its file system is refused with a
// report, as one that would not fit in memory is (workingstorage.h).
//
// Contract: the sizes are pure and exact for the parameters as they stand (the networks the
// generator writes once its own guards have passed); takeroom() reads the free space through
// roomsource, set by the driver, and throws gridtoolarge over it. Bytes of earlier components
// still in the sinks' buffers are not counted: within that margin the writes themselves fail and
// report, as on a full disk. Single thread, as the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "geometry/parameters.h"

namespace gridloftutilities {

/// A component's output in bytes.
struct outputbytes {
  std::uint64_t wgs = 0;  ///< its network records in the geometry file
  std::uint64_t dbg = 0;  ///< its lines in the debug listing (a body's angle tables)
};

/// What the wing (WING) or the body (BODY) the parameters describe writes; nothing where the
/// generator refuses or skips it. Network numbers count on from p.nets.
outputbytes wingoutput(const geometryparameters& p);
outputbytes bodyoutput(const geometryparameters& p);

/// The free bytes where the geometry file and the debug listing are written, and whether they
/// share one file system. Nothing for an output that is no regular file (a device such as
/// /dev/null, a pipe), whose room means nothing.
struct outputroom {
  std::optional<std::uint64_t> wgs;
  std::optional<std::uint64_t> dbg;
  bool shared = false;  ///< both on one file system, so their sizes add up against one room
};

/// Where takeroom() asks for the room; without one (tests, fuzzers, lint), no limit.
inline outputroom (*roomsource)() = nullptr;

/// Throws gridtoolarge when `bytes` do not fit the room: "no room: wing HUGE would write
/// 39.6 GiB to gridloft.wgs, more than the 12.1 GiB free on its file system". `component` is
/// "wing" or "body".
void takeroom(std::string_view component, std::string_view name, const outputbytes& bytes);

}  // namespace gridloftutilities
