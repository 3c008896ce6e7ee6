// The report of wgstool check as text and as JSON, from what gathercheck found, in the words of
// common/findingwords.h. Writing fails only as the output sink does.
#pragma once

#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/check/check.h"
#include "wgstool/common/findingwords.h"

namespace wgstool {

// "network 1 'FUSELAGE': 39 x 13, x 0 .. 38, y 0 .. 2, z -2 .. 2".
std::string networkline(const checkednetwork& n);
// The words for the report's edges, naming its networks (`r` must outlive it).
edgewording wordingof(const checkreport& r);
// "1.74245e-05: 0.001 of the smallest panel diameter 0.0174245".
std::string tolerancetext(const wgs::edgetolerance& t, const wgs::tolerancerule& rule);

// Everything after the networks' lines: findings, edges and the summary line.
void writetextreport(const checkreport& r, gridloftutilities::outputsink& out);
// The whole report as one JSON object on one line; each edge carries the sentence of its text
// line, and each network the label its findings' lines begin with.
void writejsonreport(const checkreport& r, gridloftutilities::outputsink& out);

}  // namespace wgstool
