// The WGS reader: name lines, headers and free-field points, with a message naming the line for
// every way a file can break the layout.
#include "wgs/reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "wgs/failures.h"
#include "wgs/freefield.h"
#include "wgs/hugepages.h"
#include "wgs/quickreal.h"

namespace wgs {

namespace {

// Names and headers are quoted in messages as the file has them, but a very long word is cut,
// and control bytes are shown escaped: a NUL would end the message where it is printed, and a
// carriage return or an escape would garble the terminal.
std::string quote(std::string_view text) {
  constexpr std::size_t longest = 40;
  std::string q = "'";
  for (const char c : text.substr(0, longest)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      q += "\\0";
    } else if (byte < 0x20 || byte == 0x7f) {
      constexpr char digits[] = "0123456789ABCDEF";
      q += "\\x";
      q += digits[byte >> 4];
      q += digits[byte & 15];
    } else {
      q += c;
    }
  }
  if (text.size() > longest) q += "...";
  return q + "'";
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isseparator(s.front()) && s.front() != ',') s.remove_prefix(1);
  while (!s.empty() && isseparator(s.back()) && s.back() != ',') s.remove_suffix(1);
  return s;
}

bool blank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return isseparator(c) && c != ','; });
}

// A line every value of which is a number.
bool allnumbers(std::string_view line) {
  fields f(line);
  std::string_view token;
  float v = 0;
  bool any = false;
  while (f.next(token)) {
    if (!parsereal(token, v)) return false;
    any = true;
  }
  return any;
}

// Storage for a network's values is sized by its header only as far as the rest of the file
// could hold them (a digit and a separator each); beyond that it grows as they come, so a header
// that promises more than the file holds costs no more memory than the file.
constexpr std::size_t reservelimit = std::size_t{1} << 24;

// Text is split over threads in parts of at least this size, below which a thread costs more
// than it saves.
constexpr std::size_t smallestpart = std::size_t{1} << 16;
constexpr std::size_t partsperthread = 4;

// Storage of a network is touched once when it is new, in large pages where the system has them,
// by threads that take a page table's reach (2 MiB) each. Touched as the values are copied in, by a dozen threads a few pages apart, the
// kernel's first-touch work made them wait for each other on one page table at a time.
void touchpages(pointvalues& values) {
  constexpr std::size_t reach = largepage;
  constexpr std::size_t page = 4096;
  const std::size_t count = values.capacity();
  values.resize(count);  // the allocator leaves the values unset
  const auto start = reinterpret_cast<std::uintptr_t>(values.data());
  const std::size_t bytes = count * sizeof(float);
  const std::size_t lead = std::min(bytes, (reach - start % reach) % reach);
  const std::size_t parts = 1 + (bytes - lead + reach - 1) / reach;
  auto* base = reinterpret_cast<unsigned char*>(values.data());
  asklargepages(base, bytes);
  inparallel(parts, [&](std::size_t i) {
    const std::size_t from = i == 0 ? 0 : lead + (i - 1) * reach;
    const std::size_t to = i == 0 ? lead : std::min(bytes, from + reach);
    for (std::size_t at = from; at < to; at += page) base[at] = 0;
  });
  values.clear();
}

// What reading a part of the points' text found.
struct partread {
  std::size_t lines = 0;         // read, the stopping line included
  std::size_t surplusline = 0;   // of the part, from 1: where the values passed `limit`
  std::string_view stopline;     // the line that is not all numbers, if any
  std::string_view bad;          // its first value that is not a number
  bool partial = false;          // values came before it on that line
  std::size_t stopbefore = 0;    // values of the part before that line
  const char* next = nullptr;    // the text after the last line read
};

// The values of whole lines of `text` appended to `values`, up to the first line with a value
// that is not a number.
partread readlines(std::string_view text, std::vector<float>& values,
                   std::size_t limit = std::numeric_limits<std::size_t>::max()) {
  partread r;
  const char* p = text.data();
  const char* const end = p + text.size();
  const std::size_t start = values.size();
  while (p != end) {
#if defined(__SSE2__)
    // A line as gridloft writes them, six fields and a line feed, is read without looking for
    // its end first. The fields are those appendreals would read, with the same values; the last
    // is read with three bytes behind it, which the text holds. Any other line goes on below.
    constexpr std::size_t sixfields = 6 * fieldwidth;
    if (static_cast<std::size_t>(end - p) > sixfields + 2 && p[sixfields] == '\n') {
      std::array<float, 6> read;
      bool ok = true;
      for (std::size_t i = 0; i < read.size(); ++i) read[i] = vectorfield(p + i * fieldwidth, ok);
      if (ok) {
        values.insert(values.end(), read.begin(), read.end());
        p += sixfields + 1;
        ++r.lines;
        if (r.surplusline == 0 && values.size() - start > limit) r.surplusline = r.lines;
        continue;
      }
    }
#endif
    const auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    std::string_view line(p, static_cast<std::size_t>((newline != nullptr ? newline : end) - p));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    p = newline != nullptr ? newline + 1 : end;
    ++r.lines;
    const std::size_t before = values.size();
    if (const std::string_view bad = appendreals(line, values); !bad.empty()) {
      r.stopline = line;
      r.bad = bad;
      r.partial = values.size() != before;
      r.stopbefore = before - start;
      break;
    }
    if (r.surplusline == 0 && values.size() - start > limit) r.surplusline = r.lines;
  }
  r.next = p;
  return r;
}

// Cuts text into parts of whole lines.
std::vector<std::string_view> splitlines(std::string_view text, std::size_t parts) {
  std::vector<std::string_view> result;
  std::size_t from = 0;
  for (std::size_t i = 1; i <= parts; ++i) {
    std::size_t to = text.size();
    if (i < parts) {
      to = std::max(from, text.size() / parts * i);
      const std::size_t newline = text.find('\n', to);
      to = newline == std::string_view::npos ? text.size() : newline + 1;
    }
    result.push_back(text.substr(from, to - from));
    from = to;
  }
  return result;
}

// The values of each piece, read on the pool's threads into the piece's own storage.
std::vector<partread> readparts(const std::vector<std::string_view>& pieces,
                                std::vector<std::vector<float>>& partvalues) {
  std::vector<partread> found(pieces.size());
  inparallel(pieces.size(), [&](std::size_t i) {
    partvalues[i].clear();
    found[i] = readlines(pieces[i], partvalues[i]);
  });
  return found;
}

// The parts of a buffer of points that belong to the network in hand.
struct bulkplan {
  std::size_t kept = 0;              // parts
  std::size_t lines = 0;             // text lines of those parts
  std::vector<std::size_t> firstline;  // line number before each part
  std::vector<std::size_t> offset;     // of each part's values in the network's
};

// The line of the kept parts where the values pass `wanted`, or 0.
std::size_t surplusin(const std::vector<std::string_view>& pieces, const bulkplan& plan, std::size_t wanted) {
  for (std::size_t i = 0; i < plan.kept; ++i) {
    if (plan.offset[i] <= wanted && plan.offset[i + 1] > wanted) {
      // Rare enough (a header run on into the values, or too many values) to read again.
      std::vector<float> again;
      return plan.firstline[i] + readlines(pieces[i], again, wanted - plan.offset[i]).surplusline;
    }
  }
  return 0;
}

// The kept parts' values appended to the network's. Storage that is new is touched first here,
// and so by all the threads.
void copyparts(pointvalues& values, const std::vector<std::vector<float>>& partvalues, const bulkplan& plan) {
  values.resize(plan.offset[plan.kept]);
  inparallel(plan.kept, [&](std::size_t i) {
    std::copy(partvalues[i].begin(), partvalues[i].end(), values.begin() + static_cast<std::ptrdiff_t>(plan.offset[i]));
  });
}

}  // namespace

std::string describe(const network& net) {
  return "network " + std::to_string(net.number) + " " + quote(net.name);
}

reader::reader(linesource& source, unsigned threads)
    : source_(source), threads_(std::max(1u, threads)),
      partvalues_(threads_ > 1 ? partsperthread * threads_ : 1) {
  readtitle();
}

void reader::readtitle() {
  std::string_view line;
  bool any = false;
  bool cut = false;
  try {
    any = source_.next(line, longesttitle);
  } catch (const malformed&) {
    // Too long to be a title; what it starts with says best what the file is.
    line = source_.inhand().substr(0, longesttitle + 1);
    cut = true;
  }
  if (line.find('\0') != std::string_view::npos) {
    fail(1, "the title line holds NUL bytes; a WGS file is text (is this a WGS file?)");
  }
  if (line.find('\r') != std::string_view::npos) {
    fail(1, "the lines end in a carriage return alone; a WGS file's lines end in a line feed or CR LF");
  }
  if (cut) {
    fail(1, "the first line is longer than " + std::to_string(longesttitle) +
                " bytes; a WGS file begins with a title line (is this a WGS file?)");
  }
  if (!any) fail(1, "the file is empty: a WGS file begins with a title line");
  title_ = std::string(trim(line));
}

void reader::fail(std::size_t line, const std::string& message) const {
  throw malformed(source_.name(), line, message);
}

bool reader::nextline(std::string_view& line) {
  if (haspending_) {
    haspending_ = false;
    line = pending_;
    return true;
  }
  while (source_.next(line)) {
    if (!blank(line)) return true;
  }
  return false;
}

bool reader::next(network& net) {
  std::string_view line;
  const bool pending = haspending_;
  if (!nextline(line)) {
    if (count_ == 0) fail(source_.number(), "the file holds a title line and no network");
    return false;
  }
  net.number = ++count_;
  net.nameline = pending ? pendingnumber_ : source_.number();
  if (allnumbers(line)) {
    fail(net.nameline, "numbers where the name of network " + std::to_string(count_) + " belongs");
  }
  line = trim(line);
  if (line.size() >= 2 && line.front() == '\'' && line.back() == '\'') {
    line = line.substr(1, line.size() - 2);
  }
  net.name.assign(line);
  readheader(net);
  readpoints(net);
  return true;
}

void reader::readheader(network& net) {
  // The identifier and the two counts must be there: read lines until they are.
  headercount_ = 0;
  std::string_view line;
  while (headercount_ < 3) {
    if (!nextline(line)) {
      fail(source_.number(), "the file ends in the header of " + describe(net));
    }
    if (headercount_ == 0) headerline_ = source_.number();
    fields f(line);
    std::string_view token;
    float v = 0;
    while (f.next(token)) {
      if (!parsereal(token, v)) {
        fail(source_.number(),
             quote(token) + " where a number of the header of " + describe(net) + " belongs");
      }
      if (headercount_ == header::valuecount) {
        fail(source_.number(), "the header of " + describe(net) + " has more than " +
                                   std::to_string(header::valuecount) + " values");
      }
      headertext_[headercount_++] = std::string(token);
    }
  }
}

void reader::endnetwork(std::string_view line) {
  pending_.assign(line);
  pendingnumber_ = source_.number();
  haspending_ = true;
}

void reader::notanumber(const network& net, std::string_view line, std::string_view token, bool complete) const {
  if (complete) {
    // The network had all its values: the line is the next name, read as points because its
    // first word is a number.
    fail(source_.number(), "the name of network " + std::to_string(count_ + 1) + " " + quote(trim(line)) +
                               " begins with a number, so it reads as points of " + describe(net) +
                               "; put the name in apostrophes");
  }
  fail(source_.number(), quote(token) + " where a number belongs (" + describe(net) + ")");
}

void reader::readbulk(network& net, std::size_t wanted, std::size_t& surplusline) {
  pointvalues& values = net.xyz;
  for (;;) {
    const std::string_view text = source_.ahead();
    if (text.empty()) return;
    // Several parts a thread, so that a thread slowed by other work on the machine holds up
    // the rest for a small part only.
    const std::size_t parts =
        std::min<std::size_t>(threads_ > 1 ? partsperthread * threads_ : 1, text.size() / smallestpart + 1);
    const std::vector<std::string_view> pieces = splitlines(text, parts);
    const std::vector<partread> found = readparts(pieces, partvalues_);
    // The parts up to the first that a line which is not numbers ends.
    bulkplan plan;
    plan.firstline.push_back(source_.number());
    plan.offset.push_back(values.size());
    for (; plan.kept < parts; ++plan.kept) {
      const partread& r = found[plan.kept];
      plan.lines += r.lines;
      if (r.partial) {
        source_.skip(static_cast<std::size_t>(r.next - text.data()), plan.lines);
        notanumber(net, r.stopline, r.bad, plan.offset.back() + r.stopbefore >= wanted);
      }
      plan.firstline.push_back(plan.firstline.back() + r.lines);
      plan.offset.push_back(plan.offset.back() + partvalues_[plan.kept].size());
      if (r.stopline.data() != nullptr) {
        ++plan.kept;
        break;
      }
    }
    if (surplusline == 0) surplusline = surplusin(pieces, plan, wanted);
    copyparts(values, partvalues_, plan);
    if (const partread& r = found[plan.kept - 1]; r.stopline.data() != nullptr) {
      source_.skip(static_cast<std::size_t>(r.next - text.data()), plan.lines);
      endnetwork(r.stopline);
      return;
    }
    source_.skip(text.size(), plan.lines);
  }
}

int reader::headercount(const network& net, int index, const char* what) const {
  const std::string& text = headertext_[index];
  long long n = 0;
  if (!parseinteger(text, n)) {
    fail(headerline_, "the number of " + std::string(what) + " of " + describe(net) + " is " + quote(text) +
                          ", not a whole number");
  }
  if (n < 1) fail(headerline_, describe(net) + " has " + text + " " + what + "; it needs at least 1");
  if (n > std::numeric_limits<int>::max()) {
    fail(headerline_, describe(net) + " has " + text + " " + what + ", more than can be read");
  }
  return static_cast<int>(n);
}

reader::shape reader::readshape(const network& net) const {
  shape s;
  if (!parseinteger(headertext_[0], s.identifier)) {
    fail(headerline_, "the identifier of " + describe(net) + " is " + quote(headertext_[0]) + ", not a whole number");
  }
  s.lines = headercount(net, 1, "lines");
  s.perline = headercount(net, 2, "points per line");
  s.wanted = 3 * static_cast<std::size_t>(s.lines) * static_cast<std::size_t>(s.perline);
  return s;
}

void reader::makeroom(pointvalues& values, std::size_t wanted) const {
  values.clear();
  const float* storage = values.data();
  values.reserve(std::min(wanted, std::max(reservelimit, source_.unread() / 2 + 1)));
  if (values.data() != storage && values.capacity() > reservelimit) touchpages(values);
}

void reader::readnearheader(network& net, std::size_t wanted, headerreach& reach, std::size_t& surplusline) {
  pointvalues& values = net.xyz;
  const auto room = static_cast<std::size_t>(header::valuecount - headercount_);
  std::string_view line;
  while (values.size() < room && source_.next(line)) {
    const std::size_t before = values.size();
    fields f(line);
    std::string_view token;
    if (!f.next(token)) continue;
    float v = 0;
    if (!parsereal(token, v)) {
      endnetwork(line);
      return;
    }
    do {
      if (!parsereal(token, v)) notanumber(net, line, token, before >= wanted);
      values.push_back(v);
      if (values.size() <= room) reach.texts[values.size() - 1] = token;
    } while (f.next(token));
    if (values.size() <= room) reach.ends[reach.lines++] = values.size();
    if (before <= wanted && values.size() > wanted && surplusline == 0) surplusline = source_.number();
  }
}

void reader::settlecount(network& net, const shape& s, const headerreach& reach, std::size_t surplusline) {
  pointvalues& values = net.xyz;
  if (values.size() > s.wanted) {
    // The header runs on into the first lines of values when that makes the count come out.
    const std::size_t extra = values.size() - s.wanted;
    const auto end = reach.ends.begin() + reach.lines;
    if (std::find(reach.ends.begin(), end, extra) == end) {
      fail(surplusline, describe(net) + " has more values than its " + std::to_string(s.lines) + " lines of " +
                            std::to_string(s.perline) + " points");
    }
    for (std::size_t i = 0; i < extra; ++i) headertext_[headercount_++] = reach.texts[i];
    values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(extra));
  } else if (values.size() < s.wanted) {
    const std::size_t points = values.size() / 3;
    std::string message = describe(net) + " ends after " + std::to_string(points) + " of its " +
                          std::to_string(s.wanted / 3) + " points";
    if (values.size() % 3 != 0) message += " and " + std::to_string(values.size() % 3) + " more values";
    if (!haspending_) message = "the file ends early: " + message;
    fail(haspending_ ? pendingnumber_ : source_.number(), message);
  }
}

void reader::fillheader(network& net, const shape& s) const {
  header& h = net.head;
  h = header{};
  h.identifier = s.identifier;
  h.lines = s.lines;
  h.points = s.perline;
  h.given = headercount_;
  for (int i = 3; i < headercount_; ++i) {
    const std::string& text = headertext_[i];
    if (i == 3 || i == 13) {
      long long code = -1;
      const char* what = i == 3 ? "local symmetry" : "global symmetry";
      if (!parseinteger(text, code) || code < 0 || code > 3) {
        fail(headerline_, "the " + std::string(what) + " code of " + describe(net) + " is " + quote(text) +
                              "; it is 0, 1, 2 or 3");
      }
      (i == 3 ? h.localsymmetry : h.globalsymmetry) = static_cast<int>(code);
      continue;
    }
    float v = 0;
    parsereal(text, v);  // every header text was read as a number already
    if (i <= 6) {
      h.rotation[static_cast<std::size_t>(i - 4)] = v;
    } else if (i <= 9) {
      h.translation[static_cast<std::size_t>(i - 7)] = v;
    } else {
      h.scale[static_cast<std::size_t>(i - 10)] = v;
    }
  }
}

void reader::readpoints(network& net) {
  // The counts first: they say how many values to expect.
  const shape s = readshape(net);
  makeroom(net.xyz, s.wanted);
  // Values of the first lines are also kept as text, since they may be the rest of the header.
  headerreach reach;
  std::size_t surplusline = 0;  // the line where the values passed what the counts ask for
  readnearheader(net, s.wanted, reach, surplusline);
  const auto room = static_cast<std::size_t>(header::valuecount - headercount_);
  if (!haspending_ && net.xyz.size() >= room) readbulk(net, s.wanted, surplusline);
  settlecount(net, s, reach, surplusline);
  fillheader(net, s);
}

}  // namespace wgs
