// wgstool as a user runs it: help, usage errors, exit statuses and where messages go.
#include "wgstool/common/commandline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "wgstool/export/formats.h"
#include "wgstool/common/subcommand.h"
#include "wgstoolfixture.h"

namespace {

using wgstooltest::exampleaircraft;
using wgstooltest::wgstool;
using wgstooltest::writefile;

// Runs the built program for three commands and compares two ways of asking for the same text:
// 'check --help' and 'help check' must print the same. The three are ones whose first operand is
// the word FILE, because the last check looks for "  check FILE" in the overview; a command such
// as weld, whose synopsis starts with IN.wgs, could not join the list as it stands.
TEST(commandline, HelpForTheToolAndEachCommand) {
  const auto overview = wgstool("--help");
  EXPECT_EQ(overview.status, 0);
  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with";
  // anywhere else gives npos. The same idiom serves for prefixes in the tests below.
  EXPECT_EQ(overview.out.rfind("Usage: wgstool COMMAND", 0), 0u) << overview.out;
  for (const char* command : {"check", "convert", "draw"}) {
    const auto help = wgstool(std::string(command) + " --help");
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_EQ(help.out.rfind("Usage: wgstool " + std::string(command), 0), 0u) << help.out;
    EXPECT_EQ(wgstool(std::string("help ") + command).out, help.out) << command;
    EXPECT_NE(overview.out.find(std::string("  ") + command + " FILE"), std::string::npos) << command;
  }
}

// The overview, written by hand: each command's synopsis is its usage line, the summary in its
// column or on the next line under it when the synopsis is too long.
TEST(commandline, TheOverviewListsEveryCommandOfTheTable) {
  // The whole text is compared, so a change to a command's usage line, summary or place in the
  // order has to be made here too. Summaries start after 42 characters: draw's synopsis has 38,
  // which with the indent of 2 and a gap of 2 just fits on one line, while view's has 44 and
  // pushes its summary to the next line.
  const auto overview = wgstool("--help");
  EXPECT_EQ(overview.status, 0);
  EXPECT_EQ(overview.out,
            "Usage: wgstool COMMAND [ARGUMENTS]\n"
            "Lints gridloft scripts; checks, welds, measures, converts, draws and views geometry\n"
            "files in the WGS wireframe layout, such as the gridloft.wgs that gridloft writes.\n"
            "\n"
            "Commands:\n"
            "  check FILE [--tolerance T | --tolerance-relative F] [--strict] [--json]\n"
            "                                          report networks, edges, gaps and findings\n"
            "  convert FILE OUT [--mirror] [--symmetry N] [--apply-placement] [--force]\n"
            "                                          write the model for another program\n"
            "  weld IN.wgs OUT.wgs [--distance D] [--force]\n"
            "                                          close small gaps between edges alongside\n"
            "  join IN.wgs OUT.wgs [--close-noses] [--force]\n"
            "                                          find where wings meet bodies and their junctions\n"
            "  draw FILE OUT.svg [--mirror] [--force]  draw top, side, front and isometric views\n"
            "  lint SCRIPT... [--quiet]                report probable mistakes in gridloft scripts\n"
            "  measure FILE [--json] [--wing STEM]... [--reference STEM] [--reference-area gross|exposed]\n"
            "                                          wetted areas, volumes, wing and body sizes\n"
            "  view FILE OUT.html [--results RUN] [--force]\n"
            "                                          write a 3D page of the model and its check\n"
            "  panair IN.wgs OUT.inp --mach M --alpha A[,A...] [--beta B[,B...]] [--reference STEM] "
            "[--sref S] [--bref B] [--cref C] [--xref X] [--yref Y] [--zref Z] [--wake-length L] "
            "[--datacheck] [--allow-open] [--force]\n"
            "                                          write an input deck for the PANAIR panel code\n"
            "  results RUN [--deck DECK] [--model WGS] [--json | --csv] [--vtu FILE] [--spanload OUT.svg] "
            "[--section WING:Y]... [--sections OUT.svg] [--force]\n"
            "                                          read a PANAIR run back onto the model\n"
            "  help [COMMAND]                          show this text or a command's\n"
            "\n"
            "'wgstool COMMAND --help' describes a command. Exit status: 0 success, 1 malformed\n"
            "file, failed check or lint warnings, 2 usage error or failed read or write.\n"
            "An output is written under a temporary name and put in place when complete. It is\n"
            "never the input, and an existing file is replaced only when wgstool wrote it, or with\n"
            "--force. 'wgstool --version' gives the version.\n");
  EXPECT_EQ(wgstool("help").out, overview.out);
  // Four routes must give one text for a command: the library's help(), 'NAME --help', 'help NAME'
  // and 'NAME -h'. Comparing with help() ties what the program prints to the row, so the later
  // tests may use either.
  for (const wgstool::subcommand& c : wgstool::subcommands()) {
    const auto help = wgstool(std::string(c.name) + " --help");
    EXPECT_EQ(help.status, 0) << c.name;
    EXPECT_EQ(help.out, wgstool::help(c)) << c.name;
    EXPECT_EQ(wgstool("help " + std::string(c.name)).out, help.out) << c.name;
    EXPECT_EQ(wgstool(std::string(c.name) + " -h").out, help.out) << c.name;
  }
}

// Which command takes which option, written down from the help texts, not from the table: every
// option of any command is tried on every command through the program. An option that a command
// does not take is refused by name; one it takes is never refused as unknown.
TEST(commandline, EachCommandTakesItsOwnOptionsOnly) {
  // Keyed by command name, with the options that the command accepts. It is kept apart from the
  // rows on purpose: built from them, it would agree with any mistake made there. A new command
  // needs an entry here before the test runs further.
  const std::map<std::string, std::set<std::string>> takes = {
      {"check", {"--tolerance", "--tolerance-relative", "--strict", "--json"}},
      {"convert", {"--mirror", "--symmetry", "--apply-placement", "--force"}},
      {"weld", {"--distance", "--force"}},
      {"join", {"--close-noses", "--force"}},
      {"draw", {"--mirror", "--force"}},
      {"lint", {"--quiet"}},
      {"measure", {"--json", "--wing", "--reference"}},
      {"view", {"--results", "--force"}},
      {"panair", {"--mach", "--alpha", "--beta", "--reference", "--sref", "--bref", "--cref",
                  "--xref", "--yref", "--zref", "--wake-length", "--datacheck", "--allow-open",
                  "--force"}},
      {"results", {"--deck", "--model", "--json", "--csv", "--vtu", "--spanload", "--section",
                   "--sections", "--force"}},
  };
  std::set<std::string> names;
  for (const wgstool::subcommand& c : wgstool::subcommands()) names.insert(std::string(c.name));
  std::set<std::string> expected;
  for (const auto& [command, options] : takes) expected.insert(command);
  // Compared both ways, so a command missing here fails as well as an entry for a command that is
  // gone. ASSERT ends the test at once, as the trials below would mean little with the two lists
  // out of step.
  ASSERT_EQ(names, expected) << "a command without its row here";

  // The union of the sets above, each name once however many commands share it. Every command is
  // then tried with this whole list, its own options and the others' alike.
  std::set<std::string> every;
  for (const auto& [command, options] : takes) every.insert(options.begin(), options.end());
  for (const auto& [command, options] : takes) {
    for (const std::string& option : every) {
      // --help first: a command that takes the option shows its help (or asks for its value).
      const auto r = wgstool(command + " --help " + option);
      // The complete stderr expected, with no "did you mean" in it. An option of one command spelt
      // nearly like an option of another would draw such a suggestion and fail the comparison
      // below, although the refusal itself would be right.
      const std::string refusal = "wgstool: wgstool " + command + " has no option " + option +
                                  "\nTry 'wgstool " + command + " --help'.\n";
      if (options.contains(option)) {
        EXPECT_EQ(r.err.find("has no option"), std::string::npos) << command << " " << option;
        // The option is the last word, so one that takes a value finds none and complains, as in
        // "--tolerance needs ...", while a flag such as --strict lets the --help before it succeed
        // with status 0. Either outcome shows that the option was recognised.
        EXPECT_TRUE(r.status == 0 || r.err.find(option + " needs ") != std::string::npos)
            << command << " " << option << ": " << r.err;
      } else {
        // A refusal has to win over the --help that stands before it: status 2, the message on
        // stderr and nothing on stdout. If the help were printed as soon as it was seen, the
        // unknown option would go unnoticed.
        EXPECT_EQ(r.status, 2) << command << " " << option;
        EXPECT_EQ(r.err, refusal) << command << " " << option;
        EXPECT_TRUE(r.out.empty()) << command << " " << option;
      }
    }
  }
}

// The first line of each command's help lists exactly the options of its row.
TEST(commandline, EachHelpNamesTheOptionsOfItsRow) {
  // Hyphens inside the word are matched too, so --tolerance-relative is found as one name and not
  // cut to --tolerance. Value words such as T or STEM lack the two leading hyphens and are passed
  // over.
  const std::regex word("--[a-z][a-z-]*");
  for (const wgstool::subcommand& c : wgstool::subcommands()) {
    const std::string help = wgstool::help(c);
    const std::string usage = help.substr(0, help.find('\n'));
    std::set<std::string> named;
    for (auto w = std::sregex_iterator(usage.begin(), usage.end(), word); w != std::sregex_iterator();
         ++w) {
      named.insert(w->str());
    }
    std::set<std::string> listed;
    for (const wgstool::optionshape& o : c.options) listed.insert(std::string(o.name));
    // Equality of the sets catches an option in the row that the usage line leaves out, and one
    // shown that the row does not have. The --force that appears on the usage lines must therefore
    // be among the row's options, and --help, which the lines do not show, must not. Order and
    // repetition are not compared, since sets drop both.
    EXPECT_EQ(named, listed) << c.name << ": " << usage;
  }
}

// What the program prints of each real command comes from its row: the help's usage line, the
// overview's synopsis and a line of the options section for each option, with its help.
TEST(commandline, EachCommandsTextsComeFromItsRow) {
  const std::string overview = wgstool("--help").out;
  for (const wgstool::subcommand& c : wgstool::subcommands()) {
    const std::string usage = wgstool::usage(c);
    const std::string help = wgstool(std::string(c.name) + " --help").out;
    EXPECT_EQ(help.substr(0, help.find('\n')), "Usage: " + usage) << c.name;
    // The usage line without its leading "wgstool " is the synopsis in the overview. The newline
    // and two spaces in front tie the match to the start of an entry, so the same words inside a
    // summary would not count.
    EXPECT_NE(overview.find("\n  " + usage.substr(std::string("wgstool ").size())), std::string::npos)
        << c.name;
    for (const wgstool::optionshape& o : c.options) {
      std::string shown = "\n  " + std::string(o.name);
      if (!o.value.empty()) shown += " " + std::string(o.value);
      // The space after the name and value makes the match end where they end. Without it, an
      // option whose text begins another's could be found on the longer one's line, and its help
      // compared with the wrong one.
      const std::size_t at = help.find(shown + " ");
      // Must be an ASSERT: with npos in at, the sums on the next line would wrap round to 0 and
      // pick out a line that has nothing to do with the option.
      ASSERT_NE(at, std::string::npos) << c.name << " " << o.name;
      // at is the newline before the option's line, so the text starts at at + 1 and stops before
      // the next newline. With newlines at 10 and 50 it takes 39 characters, 11 to 49.
      const std::string line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
      // Help may run over several lines, and only its first stands beside the option. When there
      // is no newline, find gives npos and substr takes the whole text.
      const std::string firsthelp(o.help.substr(0, o.help.find('\n')));
      // At least three spaces must part the option from its help. A shorter option has more of
      // them as padding, which still ends in the three looked for here.
      EXPECT_TRUE(line.ends_with("   " + firsthelp)) << c.name << ": " << line;
    }
  }
}

// The README's usage block shows every command as the first line of its help does.
TEST(commandline, TheReadmeShowsEachCommandAsItsHelpDoes) {
  std::ifstream in(GRIDLOFT_SOURCE_DIR "/README.md");
  ASSERT_TRUE(in) << "README.md";
  // The extra parentheses round the first iterator are needed: without them the line would declare
  // a function named readme instead of a string.
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string start = "\nwgstool --help          wgstool COMMAND --help\n";
  ASSERT_NE(readme.find(start), std::string::npos);
  const std::string block = readme.substr(0, readme.find(start));
  // Takes the text from the last code fence before the --help line, so the same words elsewhere in
  // the README do not count. The newline added at the end replaces the one that was cut off with
  // start; without it the last usage line of the block would not match the search below, which
  // wants a newline on both sides.
  const std::string usagelines = block.substr(block.rfind("```\n")) + "\n";
  for (const wgstool::subcommand& c : wgstool::subcommands()) {
    const std::string help = wgstool::help(c);
    const std::string usage = help.substr(0, help.find('\n')).substr(std::string("Usage: ").size());
    EXPECT_NE(usagelines.find("\n" + usage + "\n"), std::string::npos) << usage;
  }
}

// Covers the form common to usage errors: status 2, "wgstool: " in front and a closing hint at the
// right help. The wording in between is left to the next test.
TEST(commandline, UsageErrorsExitWithTwo) {
  const std::string file = exampleaircraft();
  const char* cases[] = {"",
                         "frobnicate",
                         "check",
                         "check a.wgs b.wgs",
                         "check FILE --mirror",
                         "check FILE --force",
                         "check FILE --tolerance",
                         "check FILE --tolerance -1",
                         "check FILE --tolerance=abc",
                         "check FILE --tolerance-relative",
                         "check FILE --tolerance-relative 0",
                         "check FILE --tolerance-relative=nan",
                         "convert FILE out.vtk --json",
                         "convert FILE",
                         "convert FILE out.unknown",
                         "draw FILE out.svg --strict",
                         "help frobnicate"};
  // Each case is copied into a string because the word FILE in it is replaced by the path of a
  // real model. A good input file leaves the arguments as the only thing to complain of.
  for (std::string arguments : cases) {
    if (const auto at = arguments.find("FILE"); at != std::string::npos) arguments.replace(at, 4, file);
    const auto r = wgstool(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.err.rfind("wgstool: ", 0), 0u) << arguments << ": " << r.err;
    // The help of the command named.
    const std::string command = arguments.substr(0, arguments.find(' '));
    // Decides which help the hint must name. 'check a.wgs b.wgs' starts with a command of the
    // table, so the hint is 'wgstool check --help'; 'help frobnicate', 'frobnicate' and the empty
    // line do not, and get 'wgstool --help'. help counts as unnamed because it has no row in
    // subcommands().
    bool named = false;
    for (const wgstool::subcommand& c : wgstool::subcommands()) named = named || c.name == command;
    EXPECT_TRUE(r.err.ends_with("\nTry 'wgstool " + (named ? command + " " : "") + "--help'.\n"))
        << arguments << ": " << r.err;
  }
}

// The message of each kind of usage error, after "wgstool: " (messages written by hand).
TEST(commandline, UsageErrorsSayWhatIsWrong) {
  const std::string file = exampleaircraft();
  // The help a usage error points to: the command's when it names one.
  struct usagecase {
    std::string arguments, message, help;
  };
  // A pair of quotes stands for an empty argument, which is a different error from a missing one.
  // An option that takes a value takes the next word whatever it looks like: '--symmetry --help'
  // complains of the value '--help' and shows no help, and '--distance -1' is judged as a number,
  // not as an option.
  const usagecase cases[] = {
      {"check", "wgstool check takes one file, not 0", "wgstool check --help"},
      {"view FILE", "wgstool view takes an input and an output file, not 1", "wgstool view --help"},
      {"lint --quiet", "wgstool lint takes one or more scripts", "wgstool lint --help"},
      {"convert FILE out.wgs --symmetry", "--symmetry needs a value", "wgstool convert --help"},
      {"convert FILE out.wgs --symmetry 4", "--symmetry needs a code 0, 1, 2 or 3, not '4'", "wgstool convert --help"},
      {"convert FILE out.wgs --symmetry --help", "--symmetry needs a code 0, 1, 2 or 3, not '--help'", "wgstool convert --help"},
      {"measure FILE --wing ''", "--wing needs a wing", "wgstool measure --help"},
      {"measure FILE --reference", "--reference needs a wing", "wgstool measure --help"},
      {"check FILE --tolerance=abc", "--tolerance needs a positive number, not 'abc'", "wgstool check --help"},
      {"check FILE --tolerance-relative=", "--tolerance-relative needs a positive number, not ''", "wgstool check --help"},
      // Only the tolerances take --NAME=VALUE.
      {"weld FILE out.wgs --distance=1", "wgstool weld has no option --distance=1; did you mean '--distance'?", "wgstool weld --help"},
      {"weld FILE out.wgs --distance -1", "--distance needs a number of 0 or more, not '-1'", "wgstool weld --help"},
      // In the order of the arguments.
      {"check FILE --tolerance 0 --bogus", "--tolerance needs a positive number, not '0'", "wgstool check --help"},
      {"check FILE --bogus --tolerance 0", "wgstool check has no option --bogus", "wgstool check --help"},
      {"help check draw", "help takes at most one command", "wgstool --help"},
      {"help frobnicate", "no command frobnicate", "wgstool --help"},
      {"", "no command given", "wgstool --help"},
      // A misspelt command names the nearest one, if one is that near.
      {"mesure FILE", "no command mesure; did you mean 'measure'?", "wgstool --help"},
      {"wled FILE out.wgs", "no command wled; did you mean 'weld'?", "wgstool --help"},
      {"Check FILE", "no command Check; did you mean 'check'?", "wgstool --help"},
      {"help conver", "no command conver; did you mean 'convert'?", "wgstool --help"},
      {"vw FILE", "no command vw", "wgstool --help"},
      {"list", "no command list; did you mean 'lint'?", "wgstool --help"},
      // A misspelt option names the nearest of its command's, as a misspelt command does.
      {"check FILE --tolerence 1", "wgstool check has no option --tolerence; did you mean '--tolerance'?", "wgstool check --help"},
      {"check FILE --tolerence=1", "wgstool check has no option --tolerence=1; did you mean '--tolerance'?", "wgstool check --help"},
      {"draw FILE out.svg --mirorr", "wgstool draw has no option --mirorr; did you mean '--mirror'?", "wgstool draw --help"},
      {"lint FILE --hlep", "wgstool lint has no option --hlep; did you mean '--help'?", "wgstool lint --help"},
      {"check FILE --mirror", "wgstool check has no option --mirror", "wgstool check --help"},
      // An option given twice, unless it may be repeated (measure's --wing).
      {"check FILE --json --json", "wgstool check takes --json once, and --json gives it again", "wgstool check --help"},
      {"check FILE --tolerance 1 --tolerance=2", "wgstool check takes --tolerance once, and --tolerance=2 gives it again", "wgstool check --help"},
      {"weld FILE out.wgs --distance 1 --distance 2", "wgstool weld takes --distance once, and --distance 2 gives it again", "wgstool weld --help"},
      {"measure FILE --wing WING --wing FIN --reference WING --reference FIN", "wgstool measure takes --reference once, and --reference FIN gives it again", "wgstool measure --help"},
      // An empty name for a file, refused before the work.
      {"join FILE ''", "wgstool join was given an empty file name", "wgstool join --help"},
      {"check ''", "wgstool check was given an empty file name", "wgstool check --help"},
      {"--version check", "--version takes nothing after it", "wgstool --help"},
  };
  // The binding copies each case, since arguments is changed. FILE is replaced only there and not
  // in message, so an expected message cannot quote the path of the input.
  for (auto [arguments, message, help] : cases) {
    if (const auto at = arguments.find("FILE"); at != std::string::npos) arguments.replace(at, 4, file);
    const auto r = wgstool(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    // Compared as a whole, so a second message or an extra line on stderr fails the case as much
    // as a wrong word.
    EXPECT_EQ(r.err, "wgstool: " + message + "\nTry '" + help + "'.\n") << arguments;
  }
}

TEST(commandline, VersionAndTheExitStatusesOfEveryCommandsHelp) {
  const auto version = wgstool("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "wgstool 1.0\n");
  EXPECT_EQ(version.err, "");
  // Every command that reads a file says what its exit statuses mean.
  for (const wgstool::subcommand& c : wgstool::subcommands()) {
    if (c.name == "convert") continue;  // its help ends with its formats
    const auto help = wgstool(std::string(c.name) + " --help");
    // Looks for the paragraph at the start of a line, with status 0 explained first. The wording
    // that follows differs between commands; two of them are checked in full below.
    EXPECT_NE(help.out.find("\nExit status: 0 "), std::string::npos) << c.name;
  }
  EXPECT_TRUE(wgstool("measure --help").out.ends_with(
      "Exit status: 0 measured, 1 malformed file or values not finite (the panels they are\n"
      "corners of left out of every sum), 2 usage error or failed read or write.\n"
      "\nManual: docs/measure.md in the source tree.\n"));
  EXPECT_TRUE(wgstool("draw --help").out.ends_with(
      "Exit status: 0 drawn, 1 malformed file or values not finite (OUT.svg drawn without\n"
      "them), 2 usage error or failed read or write (OUT.svg then left as it was).\n"
      "\nManual: docs/draw.md in the source tree.\n"));
}

// Every command's help ends by naming its manual, and that manual is there, about the command.
TEST(commandline, EachHelpNamesAManualThatIsThere) {
  for (const wgstool::subcommand& c : wgstool::subcommands()) {
    const std::string name(c.name);
    const std::string manual = "docs/" + name + ".md";
    const std::string last = "\nManual: " + manual + " in the source tree.\n";
    // The newline in front of "Manual:" makes it a line of its own, and ends_with leaves no room
    // for text after it. A paragraph added to a help text has to go before this line.
    EXPECT_TRUE(wgstool(name + " --help").out.ends_with(last)) << name;
    std::ifstream in(GRIDLOFT_SOURCE_DIR "/" + manual);
    ASSERT_TRUE(in) << manual;
    std::string title;
    std::getline(in, title);
    // Only the beginning of the title is fixed: the manual of check must start with "# wgstool
    // check", and whatever follows is free.
    EXPECT_TRUE(title.starts_with("# wgstool " + name)) << manual << ": " << title;
  }
}

// A newcomer finds a command's row from its name: one NAMErow.cpp under src/wgstool, which
// makes the row of that name.
TEST(commandline, EachCommandsRowIsBesideItsCode) {
  for (const wgstool::subcommand& c : wgstool::subcommands()) {
    const std::string file = std::string(c.name) + "row.cpp";
    std::vector<std::filesystem::path> found;
    // The search goes through all folders below src/wgstool, so a row may move between them
    // without a change here. Exactly one match is required, as two files of that name would leave
    // open which one makes the row.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(GRIDLOFT_SOURCE_DIR "/src/wgstool")) {
      if (entry.path().filename() == file) found.push_back(entry.path());
    }
    ASSERT_EQ(found.size(), 1u) << file;
    std::ifstream in(found[0]);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A plain text search, so the spacing counts: the row has to be written as .name = "check",
    // with the comma after it. Reformatting that line breaks the test even though the program
    // stays the same.
    EXPECT_NE(text.find(".name = \"" + std::string(c.name) + "\","), std::string::npos) << found[0];
  }
}

TEST(commandline, AScriptGivenToACommandThatReadsAGridIsToldAsSuch) {
  writefile("wing.dat", "NAME W\nROOTY 3\nTIPY 5\nWING\n");
  const std::string note =
      "wing.dat: note: the file looks like a gridloft script, not a WGS grid: 'wgstool lint' "
      "checks a script, and gridloft makes its grid\n";
  // The bare names work because the program runs in the scratch folder, where writefile puts its
  // files. Output names are given where a command wants them, so that each run gets past its
  // arguments and fails on the content, with status 1 and not 2.
  for (const std::string arguments :
       {"check wing.dat", "measure wing.dat", "measure wing.dat --json", "weld wing.dat out.wgs",
        "join wing.dat out.wgs", "draw wing.dat out.svg", "convert wing.dat out.stl",
        "view wing.dat out.html", "panair wing.dat out.inp --mach 0.5 --alpha 0"}) {
    const auto r = wgstool(arguments);
    EXPECT_EQ(r.status, 1) << arguments;
    // Once, under the reader's message.
    EXPECT_TRUE(r.err.ends_with(note)) << arguments << ": " << r.err;
    // find gives the first place where the note stands. If that is also the place where it would
    // have to begin to end the text, there is no earlier copy, so the note was printed just once.
    EXPECT_EQ(r.err.find(note), r.err.size() - note.size()) << arguments << ": " << r.err;
  }
}

TEST(commandline, ExitStatusesOfCheck) {
  const auto sound = wgstool("check " + exampleaircraft());
  EXPECT_EQ(sound.status, 0) << sound.err;
  EXPECT_TRUE(sound.err.empty());
  // The same model passes without --strict and fails with it, so both statuses are seen on one
  // input, and a change to the example model may upset either line.
  EXPECT_EQ(wgstool("check " + exampleaircraft() + " --strict").status, 1);
  EXPECT_EQ(wgstool("check --tolerance=1e-3 " + exampleaircraft()).status, 0);
  const auto relative = wgstool("check --tolerance-relative=0.01 " + exampleaircraft());
  // The tolerance shown is the factor times a length measured on the model: 0.000888289 is 0.01 of
  // a smallest panel diameter of 0.0888289. A change to the example's panels changes this number.
  EXPECT_NE(relative.out.find("(tolerance 0.000888289: 0.01 of the smallest panel diameter"),
            std::string::npos) << relative.out;
  // A failed check still prints its JSON: the status is 1, but stdout starts with the object. That
  // differs from the malformed file below, where stdout stays empty.
  const auto json = wgstool("check " + exampleaircraft() + " --json --strict");
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.out.rfind("{\"file\": ", 0), 0u) << json.out;

  const std::string broken = writefile("broken.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 x 1 1 0\n");
  const auto malformed = wgstool("check " + broken);
  EXPECT_EQ(malformed.status, 1);
  // The x stands on the fifth line of the text written above, hence ":5:". The message begins with
  // the file and line, without the "wgstool: " that the messages about arguments carry.
  EXPECT_EQ(malformed.err, broken + ":5: 'x' where a number belongs (network 1 'A')\n");
  const auto malformedjson = wgstool("check --json " + broken);
  EXPECT_EQ(malformedjson.status, 1);
  EXPECT_TRUE(malformedjson.out.empty()) << "no half a JSON object: " << malformedjson.out;

  const auto missing = wgstool("check no-such-file.wgs");
  // A file that cannot be opened gives 2, one that opens but cannot be understood gives 1. A
  // script that calls the program can tell the two apart by the status alone.
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err.rfind("wgstool: cannot open no-such-file.wgs", 0), 0u) << missing.err;
}

TEST(commandline, ConvertAndDrawFailWithoutLeavingOutput) {
  const std::string broken = writefile("truncated.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 0\n");
  // Every format of convert's table, and draw's picture.
  std::vector<std::string> outs = {"bad.svg"};
  for (const wgstool::outputformat& row : wgstool::outputformats) {
    // An entry of the table may list several extensions, and eachword hands them over one at a
    // time, each with its dot, to make names like "bad.stl". A format added to the table is tried
    // here without a change to the test.
    wgstool::eachword(row.extensions, [&](std::string_view word) { outs.push_back("bad" + std::string(word)); });
  }
  for (const std::string& out : outs) {
    const std::string command = out.ends_with(".svg") ? "draw " : "convert ";
    const auto r = wgstool(command + broken + " " + out);
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_NE(r.err.find(":5: the file ends early"), std::string::npos) << out << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(wgstooltest::scratch() / out)) << out;
  }
  EXPECT_FALSE(std::filesystem::exists(wgstooltest::scratch() / "bad")) << "the .vtm's folder";
  // Here the input is good and the output's folder is missing, so the status is 2, for a failed
  // write, where the truncated inputs above gave 1.
  const auto unwritable = wgstool("convert " + exampleaircraft() + " /nonexistent/dir/x.stl");
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_EQ(unwritable.err.rfind("wgstool: cannot create /nonexistent/dir/x.stl", 0), 0u) << unwritable.err;
}

TEST(commandline, NonFiniteValuesAreWrittenButFailTheRun) {
  const std::string nan = writefile("nan.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 0 NaN 1 0\n");
  const auto r = wgstool("convert " + nan + " nan.obj");
  // Status 1 does not mean that there is no output. Unlike the truncated file above, this one can
  // be read to its end, so the converted model is put in place and the status warns of the value
  // in it.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("has 1 value that is not finite"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(wgstooltest::scratch() / "nan.obj"));
}

// Every command that writes the points says the same of values that are not finite: where the
// first of them stands, and what became of them; the output is still written.
TEST(commandline, EachWriterTellsOfValuesThatAreNotFinite) {
  writefile("nan.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 0\n0 1 0 NaN inf 0\n");
  const std::string written = "they were written as they are";
  const std::pair<std::string, std::string> cases[] = {
      {"convert nan.wgs out.tec", written},
      {"convert nan.wgs out.wgs --mirror", written},
      {"weld nan.wgs out.wgs", written},
      {"draw nan.wgs out.svg", "they are left out of the picture"},
  };
  // Two of the cases write out.wgs, and the second needs no --force because wgstool replaces a
  // file that it wrote itself.
  for (const auto& [arguments, fate] : cases) {
    const auto r = wgstool(arguments);
    EXPECT_EQ(r.status, 1) << arguments;
    EXPECT_EQ(r.err, "wgstool: nan.wgs:2: network 1 'A': 2 values are not finite, the first x = nan "
                     "at line 2 point 2\nwgstool: nan.wgs has 2 values that are not finite; " +
                         fate + "\n")
        << arguments;
    // Cuts the output's name out of the arguments, without an option that may follow it. The 7
    // characters are "out." and an extension of three letters, so a case with a longer extension
    // would need another length.
    const std::string out = arguments.substr(arguments.find("out."), 7);
    EXPECT_TRUE(std::filesystem::exists(wgstooltest::scratch() / out)) << arguments;
  }
}

}  // namespace
