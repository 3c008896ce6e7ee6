// The report of wgstool check as text and as JSON, from what gathercheck found; and the wording
// that both share with the findings. Writing fails only as the output sink does.
#pragma once

#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/check/check.h"

namespace wgstool {

// 'NAME', as the report quotes names.
inline std::string quoted(const std::string& name) { return "'" + name + "'"; }
// "y = 0" for axis 1.
std::string planename(int axis);
// "1 line", "3 lines".
std::string count(long long n, const std::string& thing);
// "1, 2, 5".
std::string numberlist(const std::vector<std::size_t>& numbers);

// "network 1 'FUSELAGE': 39 x 13, x 0 .. 38, y 0 .. 2, z -2 .. 2".
std::string networkline(const checkednetwork& n);
// What follows an edge's name in the report: "abuts network 2 'FUSELAGE-BASE' line 1", "free".
std::string edgetext(const checkreport& r, std::size_t network, wgs::side where);
// "1.74245e-05: 0.001 of the smallest panel diameter 0.0174245".
std::string tolerancetext(const wgs::edgetolerance& t, const wgs::tolerancerule& rule);

// Everything after the networks' lines: findings, edges and the summary line.
void writetextreport(const checkreport& r, gridloftutilities::outputsink& out);
// The whole report as one JSON object on one line.
void writejsonreport(const checkreport& r, gridloftutilities::outputsink& out);

}  // namespace wgstool
