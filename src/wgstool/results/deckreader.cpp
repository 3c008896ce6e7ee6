/*
 * Parses a PANAIR deck into networks, wakes, title and number of cases, and derives wake geometry
 * from the result. cardreader delivers the lines that count, with their numbers for messages;
 * readdeck() looks for group cards and hands the same reader to readpoints() or readwakes(), which
 * take exactly the cards their counts announce, so a card read too many or too few shifts
 * everything after it. edgepoint() and wakenetwork() work later on the finished networks, and
 * modelnamed() on the title.
 */
#include "wgstool/results/deckreader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "wgstool/results/runfault.h"

namespace wgstool::results {

namespace {

struct card {
  std::size_t line = 0;
  std::string text;  // columns 1 to 80
};

class cardreader {
 public:
  cardreader(std::istream& in, const std::string& path) : in_(in), path_(path) {}

  bool next(card& c) {
    if (held_) {
      held_ = false;
      c = last_;
      return true;
    }
    std::string line;
    while (std::getline(in_, line)) {
      ++number_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && (line[0] == '=' || line[0] == '!')) continue;
      last_ = {number_, line.substr(0, std::min<std::size_t>(line.size(), 80))};
      c = last_;
      return true;
    }
    return false;
  }
  void putback() { held_ = true; }

  // The next card, which must be a data card.
  card data(const char* what) {
    card c;
    if (!next(c)) fail(number_, std::string("ends where ") + what + " belongs");
    if (!c.text.empty() && c.text[0] == '$') fail(c.line, std::string("has a group card where ") + what + " belongs");
    return c;
  }

  [[noreturn]] void fail(std::size_t line, const std::string& what) const {
    throw runfault(path_ + ":" + std::to_string(line) + ": " + what);
  }

 private:
  std::istream& in_;
  const std::string& path_;
  std::size_t number_ = 0;
  card last_;
  bool held_ = false;
};

// Field k (from 0) of a card as a number; blanks inside are ignored, an empty field is 0.
double field(const cardreader& r, const card& c, std::size_t k, bool implied = false) {
  std::string text;
  for (std::size_t i = 10 * k; i < 10 * (k + 1) && i < c.text.size(); ++i) {
    if (c.text[i] != ' ') text.push_back(c.text[i]);
  }
  if (text.empty()) return 0;
  std::string readable = text;
  // Fortran writes double-precision exponents with a D, which strtod does not read: 1.5D+02
  // becomes 1.5E+02, or 150.
  std::replace(readable.begin(), readable.end(), 'D', 'E');
  std::replace(readable.begin(), readable.end(), 'd', 'E');
  char* end = nullptr;
  double v = std::strtod(readable.c_str(), &end);
  if (end != readable.c_str() + readable.size()) {
    r.fail(c.line, "field " + std::to_string(k + 1) + " '" + text + "' is not a number");
  }
  // A control number of 300000 is thus 3, and so is one written 3. with its point.
  if (implied && text.find('.') == std::string::npos) v *= 1e-5;
  return v;
}

std::string nameof(const card& c) {
  if (c.text.size() <= 70) return {};
  std::string n = c.text.substr(70);
  // On an all-blank field both searches return npos: the first erase empties the string, and npos
  // + 1 is 0, so the second has nothing left to remove.
  n.erase(0, n.find_first_not_of(' '));
  n.erase(n.find_last_not_of(' ') + 1);
  return n;
}

std::size_t count(const cardreader& r, const card& c, std::size_t k) {
  const double v = field(r, c, k);
  // Written as a negation so that a NaN is refused too; the upper limit is tested before the cast
  // to long, which it keeps in range.
  if (!(v >= 1 && v <= 1e6) || v != static_cast<double>(static_cast<long>(v))) {
    r.fail(c.line, "field " + std::to_string(k + 1) + " is no count of points");
  }
  return static_cast<std::size_t>(v);
}

void readpoints(cardreader& r, deckfile& d) {
  // Adding 0.5 before the cut to int rounds to the nearest, as the scaling by 1e-5 can land just
  // below a whole number.
  const int networks = static_cast<int>(field(r, r.data("a count of networks"), 0, true) + 0.5);
  const int kt = static_cast<int>(field(r, r.data("a boundary-condition class"), 0, true) + 0.5);
  for (int n = 0; n < networks; ++n) {
    const card size = r.data("a network's size card");
    givennetwork net;
    net.name = nameof(size);
    net.kt = kt;
    net.rows = count(r, size, 0);
    net.columns = count(r, size, 1);
    net.points.reserve(net.rows * net.columns);
    for (std::size_t column = 0; column < net.columns; ++column) {
      // A card holds two points of three fields and each column starts a new card: 5 rows take 3
      // cards, the last with one point.
      for (std::size_t row = 0; row < net.rows; row += 2) {
        const card c = r.data("a card of points");
        for (std::size_t k = 0; k < 2 && row + k < net.rows; ++k) {
          net.points.push_back({static_cast<float>(field(r, c, 3 * k)), static_cast<float>(field(r, c, 3 * k + 1)),
                                static_cast<float>(field(r, c, 3 * k + 2))});
        }
      }
    }
    d.networks.push_back(std::move(net));
  }
}

void readwakes(cardreader& r, deckfile& d) {
  const int wakes = static_cast<int>(field(r, r.data("a count of wakes"), 0, true) + 0.5);
  // Read only to step over it; without this the class card would be taken for the first wake.
  r.data("the wakes' class");
  for (int n = 0; n < wakes; ++n) {
    const card c = r.data("a wake card");
    generatedwake w;
    w.parent = c.text.substr(0, std::min<std::size_t>(10, c.text.size()));
    w.parent.erase(0, w.parent.find_first_not_of(' '));
    w.parent.erase(w.parent.find_last_not_of(' ') + 1);
    w.edge = static_cast<int>(field(r, c, 1));
    w.xend = field(r, c, 2);
    w.name = nameof(c);
    d.wakes.push_back(w);
  }
}

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return s;
}

}  // namespace

deckfile readdeck(std::istream& text, const std::string& path) {
  cardreader r(text, path);
  deckfile d;
  card c;
  bool any = false, ended = false;
  while (r.next(c)) {
    if (c.text.empty() || c.text[0] != '$') continue;  // data of a group results does not read
    any = true;
    // Four characters decide, in either case, so $POINTS and $poi are the same group.
    const std::string key = lowered(c.text.substr(0, 4));
    if (key == "$tit") {
      for (std::string& t : d.title) {
        card line;
        if (!r.next(line)) r.fail(c.line, "ends within its title");
        t = line.text;
      }
    } else if (key == "$cas") {
      d.cases = static_cast<int>(field(r, r.data("the number of cases"), 0, true) + 0.5);
    } else if (key == "$poi") {
      readpoints(r, d);
    } else if (key == "$tra") {
      readwakes(r, d);
    } else if (key == "$end") {
      ended = true;
      break;
    }
  }
  if (!any) throw runfault(path + " is not a PANAIR deck: it has no group card ($...)");
  if (!ended) throw runfault(path + " has no $end card: cut short");
  return d;
}

wgs::point3 edgepoint(const givennetwork& net, int edge, int k) {
  const std::size_t i = static_cast<std::size_t>(std::max(k, 1) - 1);
  // Past its end an edge repeats its last point. n must be at least 1 or n - 1 wraps; count() sees
  // to that for networks read from a deck.
  const auto clamp = [](std::size_t v, std::size_t n) { return std::min(v, n - 1); };
  switch (edge) {
    case 1: return net.at(0, clamp(i, net.columns));
    case 2: return net.at(clamp(i, net.rows), net.columns - 1);
    // Edge 3 runs backwards: with 3 rows and 4 columns its point 2 is row 3, column 3.
    case 3: return net.at(net.rows - 1, net.columns - 1 - clamp(i, net.columns));
    default: return net.at(net.rows - 1 - clamp(i, net.rows), 0);
  }
}

givennetwork wakenetwork(const generatedwake& wake, const givennetwork& parent) {
  givennetwork w;
  w.name = wake.name;
  w.kt = 18;
  w.rows = 2;
  w.columns = (wake.edge == 1 || wake.edge == 3) ? parent.columns : parent.rows;
  // Both points of a column are stored together because the row runs fastest; the second keeps y
  // and z and only moves to xend.
  for (std::size_t k = 1; k <= w.columns; ++k) {
    const wgs::point3 p = edgepoint(parent, wake.edge, static_cast<int>(k));
    w.points.push_back(p);
    w.points.push_back({static_cast<float>(wake.xend), p.y, p.z});
  }
  return w;
}

std::string modelnamed(const deckfile& deck) {
  // The first wording is sought in both title lines before the second is tried; the file name is
  // whatever follows it, without trailing blanks.
  for (const char* words : {"written by wgstool panair from ", "wgstool panair deck from "}) {
    for (const std::string& t : deck.title) {
      const std::size_t at = t.find(words);
      if (at == std::string::npos) continue;
      std::string file = t.substr(at + std::char_traits<char>::length(words));
      file.erase(file.find_last_not_of(' ') + 1);
      return file;
    }
  }
  return {};
}

}  // namespace wgstool::results
