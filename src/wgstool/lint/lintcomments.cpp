// Lines that are comments to gridloft.
#include "wgstool/lint/lintcomments.h"

#include <string>

#include "driver/commands.h"
#include "parse/keywords.h"
#include "wgstool/common/utf8.h"
#include "wgstool/lint/lintbytes.h"
#include "wgstool/lint/lintwords.h"

namespace wgstool {

namespace {

using gridloft::action;
using gridloft::interpretedline;

// keyword indexes gridloft's command table directly, so it must be a valid keyword number; the
// caller rules out 0 first.
bool takesnumber(int keyword) {
  const action what = gridloft::commands[static_cast<std::size_t>(keyword)].what;
  return what == action::integer || what == action::real;
}

// Writes one finding for the spoilt word, worded by its cause. f points at the finding just
// reported, and the notes are added through it before anything else is reported.
void spoiltkeyword(lintlog& log, const interpretedline& line, const spoiltword& spoilt) {
  const std::string comment = ": gridloft takes the line for a comment";
  finding* f = nullptr;
  switch (spoilt.why) {
    case spoiltword::byteordermark:
      // The mark is cut off before quoting, so the message shows the word as the user sees it in
      // an editor.
      f = &log.report(line.number,
                       "the line begins with a UTF-8 byte-order mark, which gridloft reads as "
                       "part of the first word, so " +
                           quoted(line.token.substr(spoilt.odd.size())) +
                           " is no keyword" + comment);
      f->notes.push_back({line.number, "save the script without a byte-order mark"});
      break;
    case spoiltword::control:
      f = &log.report(line.number,
                       quoted(line.token) + " holds " +
                           (spoilt.odd[0] == '\0' ? std::string("a NUL byte")
                                                  : "the control byte " + visible(spoilt.odd)) +
                           ", which makes it no keyword" + comment);
      break;
    case spoiltword::nonascii:
      f = &log.report(line.number,
                       quoted(line.token) + " holds " +
                           (utf8length(spoilt.odd, 0) > 0 ? quoted(spoilt.odd)
                                                       : "the byte " + visible(spoilt.odd)) +
                           ", which is no ASCII letter and makes it no keyword" + comment);
      break;
    case spoiltword::none:
      return;
  }
  // The suggestion is left out in one case: a mark in front of an otherwise exact keyword. There
  // the word is already right, and the note about saving without the mark is the whole remedy.
  if (!spoilt.exact || spoilt.why != spoiltword::byteordermark) {
    f->notes.push_back({line.number, "did you mean " + quoted(spoilt.keyword) + "?"});
  }
}

}  // namespace

// Tries the explanations in turn and stops at the first that fits, so a line gets at most one
// finding: a spoilt byte, then a number written before its keyword, then a misspelt, glued or
// lengthened keyword. A line that fits none is left alone as a real comment.
void reportcommentline(lintlog& log, const interpretedline& line) {
  const spoiltword spoilt = findspoiltword(
      line.token, !line.ownvalue || readsnumber(line.valuetext));
  if (spoilt.why != spoiltword::none) {
    spoiltkeyword(log, line, spoilt);
    return;
  }
  // Catches swapped lines: "10 ROWS" has a number as token and a keyword that takes one as value,
  // and the note advises "ROWS 10". Keywords that take no number are excluded, since there the
  // number would have no meaning.
  if (const int keyword = line.ownvalue ? keywordof(line.valuetext) : 0;
      keyword != 0 && takesnumber(keyword) && readsnumber(line.token)) {
    const std::string name(keywordname(keyword));
    finding& f = log.report(line.number, quoted(line.token) + " comes before its keyword " +
                                              quoted(name) +
                                              ": a line begins with its keyword, so gridloft "
                                              "takes this one for a comment");
    f.notes.push_back({line.number, "write " + quoted(name + " " + std::string(line.token))});
    return;
  }
  // The two flags tell whether the word stands alone and whether a number follows it, which helps
  // to separate statements from prose.
  const missedkeyword missed =
      lookslikekeyword(line.token, !line.ownvalue, line.ownvalue && readsnumber(line.valuetext));
  const std::string word = quoted(missed.word);
  const std::string keyword = quoted(missed.keyword);
  switch (missed.why) {
    case missedkeyword::none:
      return;
    case missedkeyword::resembles: {
      finding& f = log.report(line.number,
                               word + " is no keyword, so gridloft takes the line for a comment");
      // A word longer than the keyword width might be expected to match by its first 8 characters,
      // so the note shows that these do not form a keyword either.
      if (missed.word.size() > parse::keywordwidth) {
        f.notes.push_back({line.number, "only the first 8 characters count, and " +
                                            quoted(missed.word.substr(0, parse::keywordwidth)) +
                                            " is no keyword"});
      }
      f.notes.push_back({line.number, "did you mean " + keyword + "?"});
      return;
    }
    case missedkeyword::glued: {
      finding& f = log.report(
          line.number,
          quoted(line.token) + " is one word to gridloft, which takes the line for a comment");
      // Skips the keyword and the one character that joins it to its number: in "ROWS=10" the word
      // is 4 long, so the number starts at index 5. At least one character must follow the word,
      // or substr throws.
      std::string_view number = line.token.substr(missed.word.size() + 1);
      // For "ROWS= 10" nothing follows the joining character, so the number is taken from the
      // line's second token.
      if (number.empty() && line.ownvalue) number = line.valuetext;
      std::string advice = "only a blank separates a keyword from its number: write ";
      // Neither place held a number, so the advice covers both ways of writing the keyword.
      if (number.empty()) {
        advice += quoted(missed.keyword) + " alone or with its number after a blank";
      } else {
        advice += quoted(std::string(missed.keyword).append(" ").append(number));
      }
      f.notes.push_back({line.number, advice});
      return;
    }
    case missedkeyword::numbered:
      log.report(
          line.number,
          word + " is no keyword, so gridloft takes the line for a comment and does not read " +
              quoted(line.valuetext));
      return;
  }
}

}  // namespace wgstool
