// PANAIR's report is read line by line as a sequence of sections, each found by the words that
// open it; numbers are the whitespace-separated fields of the lines that follow.
#include "wgstool/results/runlisting.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "wgstool/results/runfault.h"

namespace wgstool::results {

namespace {

bool has(const std::string& line, const char* words) { return line.find(words) != std::string::npos; }

// A line without the blanks around it and without Fortran's carriage control ('0' or '1' in
// column 1 before text).
std::string trimmed(std::string line) {
  if (line.size() > 1 && (line[0] == '0' || line[0] == '1') &&
      !std::isdigit(static_cast<unsigned char>(line[1])) && line[1] != '.') {
    line[0] = ' ';
  }
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const std::size_t last = line.find_last_not_of(" \t\r");
  // Runs of blanks (PANAIR's columns) as one.
  std::string text;
  for (std::size_t i = first; i <= last; ++i) {
    if (line[i] == ' ' && text.back() == ' ') continue;
    text.push_back(line[i] == '\t' ? ' ' : line[i]);
  }
  return text;
}

// The numbers of a line, all of its fields; empty when a field is not a number.
std::vector<double> numbers(const std::string& line) {
  std::vector<double> values;
  std::istringstream in(line);
  std::string field;
  while (in >> field) {
    char* end = nullptr;
    const double v = std::strtod(field.c_str(), &end);
    if (end != field.c_str() + field.size()) return {};
    values.push_back(v);
  }
  return values;
}

// The number after `key` on the line ("cl =  0.236169E+00"); false when missing.
bool after(const std::string& line, const char* key, double& value) {
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return false;
  const char* start = line.c_str() + at + std::char_traits<char>::length(key);
  char* end = nullptr;
  value = std::strtod(start, &end);
  return end != start;
}

// The integer after `key`, as `after` does.
bool afterint(const std::string& line, const char* key, int& value) {
  double v = 0;
  if (!after(line, key, v)) return false;
  value = static_cast<int>(v);
  return true;
}

// "nw   8  side 3  1-st point   6  last point  11"
bool stretchof(const std::string& line, edgestretch& s) {
  return afterint(line, "nw", s.network) && afterint(line, "side", s.edge) &&
         afterint(line, "1-st point", s.first) && afterint(line, "last point", s.last);
}

bool samestretch(const edgestretch& a, const edgestretch& b) {
  return a.network == b.network && a.edge == b.edge && a.first == b.first && a.last == b.last;
}

// Lines that say the run stopped.
bool stopline(const std::string& line) {
  static const char* const words[] = {
      "fatal error in routine:", "this stop occurred in", "read error occurred in subroutine",
      "ABORT called by", "exceeds max. allowable", "*fatal*", "less than 2 rows or 2 columns",
      "should be greater than 0 and less than 101", "---no more input---",
      "following card does not match", "program failure", "nonconvex panel error",
      "cannot open existing ms file"};
  return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return has(line, w); });
}

class listingreader {
 public:
  listingreader(std::istream& in, const std::string& path) : in_(in), path_(path) {}

  listing read() {
    std::string line;
    bool banner = false;
    while (next(line)) {
      if (!banner) {
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        banner = has(lower, "a502");
        if (!banner && number_ > 60) fail("is not a PANAIR (A502) listing: no banner in its first 60 lines");
        if (!banner) continue;
      }
      if (stopline(line)) {
        addstop(line);
        if (has(line, "fatal error in routine:") && next(line) && has(line, "message:")) addstop(line);
      } else if (has(line, "subject edge segment:")) {
        badsegment b;
        std::string object;
        if (!stretchof(line, b.subject) || !next(object) || !stretchof(object, b.object)) {
          fail("has a 'bad object edge segment' whose edges cannot be read");
        }
        const bool seen = std::any_of(l_.badsegments.begin(), l_.badsegments.end(), [&](const badsegment& o) {
          return samestretch(o.subject, b.subject) && samestretch(o.object, b.object);
        });
        if (!seen) l_.badsegments.push_back(b);
      } else if (has(line, "probable error")) {
        l_.probableerrors.push_back(trimmed(line));
      } else if (has(line, "0abutment #")) {
        abutment(line);
      } else if (has(line, "simultaneous solution number")) {
        int n = 0;
        afterint(line, "simultaneous solution number", n);
        current_ = n;
      } else if (has(line, "mach number =") && has(line, "angle of attack =")) {
        flight f;
        after(line, "mach number =", f.mach);
        after(line, "angle of attack =", f.alpha);
        after(line, "sideslip angle =", f.beta);
        flights_.push_back(f);
      } else if (has(line, "force / moment data for network")) {
        networkblock(line);
      } else if (has(line, "no force and moment summary appears")) {
        noforces_ = true;
      } else if (has(line, "full configuration forces and moments summary")) {
        table();
      } else if (has(line, "configuration is composed of the following selected networks")) {
        selectednetworks();
      } else if (has(line, "reference conditions are:")) {
        referencelines();
      }
    }
    if (!banner) fail("is not a PANAIR (A502) listing: no banner");
    if (!l_.stops.empty()) {
      l_.solved = false;
      return l_;
    }
    if (noforces_ && l_.solutions.empty()) {
      fail("has no forces: PANAIR says 'no force and moment summary appears', as when no network "
           "is selected for the totals (the deck's $forces)");
    }
    if (!tablewhole_ || !referencesread_) {
      fail("ends before the run finished (no complete forces and moments summary, and no "
           "message that it stopped): cut short, or PANAIR still running");
    }
    if (l_.networks.size() > l_.solutions.size()) l_.networks.resize(l_.solutions.size());
    for (std::size_t k = 0; k < l_.solutions.size(); ++k) {
      if (k < flights_.size()) l_.solutions[k].mach = flights_[k].mach;
    }
    l_.solved = true;
    return l_;
  }

 private:
  struct flight {
    double mach = 0, alpha = 0, beta = 0;
  };

  bool next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw runfault(path_ + " " + what);
  }

  void addstop(const std::string& line) {
    const std::string t = trimmed(line);
    if (std::find(l_.stops.begin(), l_.stops.end(), t) == l_.stops.end()) l_.stops.push_back(t);
  }

  // "0abutment #  73    wake side edge left unabutted    ***  warning  ***", then its edges.
  void abutment(const std::string& head) {
    if (!has(head, "left unabutted")) return;
    flaggedabutment a;
    afterint(head, "abutment #", a.number);
    std::string note = head.substr(head.find('#') + 1);
    note = trimmed(note.substr(note.find_first_not_of(" 0123456789")));
    const std::size_t stars = note.find("***");
    a.note = trimmed(note.substr(0, stars));
    std::string line;
    // The header lines, then one line a network edge ("  35.2  WING-INB-C 20    2   1 2 3"),
    // with lines of further point numbers between; the next abutment or section ends them.
    while (in_.peek() != EOF) {
      const std::streampos at = in_.tellg();
      if (!next(line)) break;
      if (has(line, "abutment #") || has(line, "SUMMARY") || has(line, "=====") ||
          trimmed(line).empty()) {
        in_.seekg(at);
        --number_;
        break;
      }
      std::istringstream fields(line);
      std::string first;
      fields >> first;
      const std::size_t dot = first.find('.');
      if (dot == std::string::npos || dot + 2 != first.size()) continue;
      edgestretch e;
      char* end = nullptr;
      e.network = static_cast<int>(std::strtol(first.c_str(), &end, 10));
      if (end != first.c_str() + dot || !std::isdigit(static_cast<unsigned char>(first[dot + 1]))) continue;
      e.edge = first[dot + 1] - '0';
      a.edges.push_back(e);
    }
    l_.unabutted.push_back(a);
  }

  // A network's block: its "totals for network" header, then three rows (upper surface's
  // pressures, lower's, both); the third is its total.
  void networkblock(const std::string& head) {
    networkforce f;
    afterint(head, "force / moment data for network", f.network);
    std::string line;
    while (next(line) && !has(line, "totals for network")) {
      if (has(line, "*e*for-mom")) fail("has a network's forces without their totals");
    }
    int rows = 0;
    std::vector<double> v;
    while (rows < 3 && next(line)) {
      v = numbers(line);
      if (v.empty()) continue;
      if (v.size() != 7) fail("has a network's totals that are not 7 numbers: '" + trimmed(line) + "'");
      ++rows;
    }
    if (rows < 3) return;  // cut short: the end of the file says so
    f.area = v[0];
    f.fx = v[1];
    f.fy = v[2];
    f.fz = v[3];
    f.mx = v[4];
    f.my = v[5];
    f.mz = v[6];
    const std::size_t k = current_ > 0 ? static_cast<std::size_t>(current_ - 1) : 0;
    if (l_.networks.size() <= k) l_.networks.resize(k + 1);
    l_.networks[k].push_back(f);
  }

  // The full configuration's table: per solution a line of 8 numbers (sol-no alpha beta cl cdi
  // cy fx fy fz), a line of 4 (mx my mz area), perhaps the Trefftz line; a line of stars ends it.
  void table() {
    std::string line;
    bool open = false;  // the lines of a solution wait for their second line
    while (next(line)) {
      if (has(line, "*******") && !l_.solutions.empty()) {
        if (!open) tablewhole_ = true;
        return;
      }
      if (has(line, "symmetry conditions: misymm =")) {
        int a = 0, b = 0;
        afterint(line, "misymm =", a);
        afterint(line, "mjsymm =", b);
        l_.halfmodel = a != 0;
        l_.zimage = b != 0;
        continue;
      }
      if (has(line, "Trefftz plane analysis:")) {
        if (l_.solutions.empty() || open) fail("has a Trefftz-plane line outside a solution");
        solution& s = l_.solutions.back();
        s.trefftz = after(line, "cl =", s.trefftzcl) && after(line, "cdi =", s.trefftzcdi) &&
                    after(line, "eff =", s.efficiency);
        if (!s.trefftz) fail("has a Trefftz-plane line that cannot be read: '" + trimmed(line) + "'");
        continue;
      }
      const std::vector<double> v = numbers(line);
      if (v.size() == 9 && !open) {
        solution s;
        s.number = static_cast<int>(v[0]);
        s.alpha = v[1];
        s.beta = v[2];
        s.cl = v[3];
        s.cdi = v[4];
        s.cy = v[5];
        s.fx = v[6];
        s.fy = v[7];
        s.fz = v[8];
        l_.solutions.push_back(s);
        open = true;
      } else if (v.size() == 4 && open) {
        solution& s = l_.solutions.back();
        s.mx = v[0];
        s.my = v[1];
        s.mz = v[2];
        s.area = v[3];
        open = false;
      } else if (!v.empty()) {
        fail("has a line in its forces and moments summary that cannot be read: '" + trimmed(line) + "'");
      }
    }
  }

  void selectednetworks() {
    std::string line;
    while (next(line)) {
      std::istringstream in(line);
      std::string word;
      bool any = false;
      while (in >> word) {
        char* end = nullptr;
        const long n = std::strtol(word.c_str(), &end, 10);
        if (*end != '\0') continue;  // the name after the number
        l_.selected.push_back(static_cast<int>(n));
        if (!(in >> word)) word.clear();
        l_.selectednames.push_back(word);
        any = true;
      }
      if (!any && !trimmed(line).empty()) {
        // The line that ends the list may open the references.
        if (has(line, "reference conditions are:")) referencelines();
        return;
      }
    }
  }

  // "sref = 33.20259 xref = 9.58755 yref = 0.00000 zref = -0.20000", then cref, bref and dref.
  void referencelines() {
    std::string first, second;
    referenceset& r = l_.reference;
    if (next(first) && next(second) && after(first, "sref =", r.sref) && after(first, "xref =", r.xref) &&
        after(first, "yref =", r.yref) && after(first, "zref =", r.zref) && after(second, "cref =", r.cref) &&
        after(second, "bref =", r.bref) && after(second, "dref =", r.dref)) {
      referencesread_ = true;
    }
  }

  std::istream& in_;
  const std::string& path_;
  std::size_t number_ = 0;
  int current_ = 0;
  std::vector<flight> flights_;
  bool tablewhole_ = false;
  bool noforces_ = false;  // the run solved, but counted no network
  bool referencesread_ = false;
  listing l_;
};

}  // namespace

listing readlisting(std::istream& text, const std::string& path) {
  return listingreader(text, path).read();
}

}  // namespace wgstool::results
