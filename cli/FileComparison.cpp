/*
 * Takes one pair of opened files to an exit status, doing the cheapest sufficient work. compare
 * settles a file paired with itself unread, then reads both first buffers to choose between a byte
 * comparison and the engine. compare_text runs the engine on the two paths, and either prints its
 * records or has them translated into hunks for a format that writes to stdout. Every outcome but
 * trouble ends in report, which prints the -q and -s lines and gives the status.
 */
#include "cli/FileComparison.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cli/BinaryCheck.h"
#include "cli/Complaint.h"
#include "cli/EngineMessageFilter.h"
#include "cli/FileLabel.h"
#include "cli/HunkTranslator.h"
#include "cli/InputFile.h"
#include "cli/NormalFormat.h"
#include "cli/ShellWord.h"
#include "cli/UnifiedFormat.h"
#include "engine/LineMap.h"
#include "engine/RecordTrace.h"
#include "engine/RunOptions.h"
#include "engine/TDiff.h"

namespace {

// Exit statuses, as diff's.
constexpr int kSame = 0;
constexpr int kDifferent = 1;
constexpr int kTrouble = 2;

// Whether one and two are one file read from its start, or one stream,
// such as standard input named twice: a stream read once for each would
// give each side part of it. Standard input left inside a file is read as
// a stream from there, and is not the file.
bool same_file(const InputFile& one, const InputFile& two) {
  if (one.is_absent() || two.is_absent() || one.is_sized() != two.is_sized()) return false;
  // Device and inode together identify a file, so two names linked to one file also count as the
  // same.
  return one.status().st_dev == two.status().st_dev && one.status().st_ino == two.status().st_ino;
}

}  // namespace

PairNames pair_names(const CommandLine& command, const std::string& name1, const std::string& name2) {
  PairNames names;
  names.name[0] = name1;
  names.name[1] = name2;
  for (int side = 0; side < 2; ++side) {
    // Labels are given out from the first side on: with a single -L, side 0 shows the label and
    // side 1 its own name.
    names.labelled[side] = command.labels.size() > static_cast<std::size_t>(side);
    names.shown[side] = names.labelled[side] ? command.labels[side] : names.name[side];
  }
  return names;
}

FileComparison::FileComparison(const CommandLine& command, const Palette& palette, EngineMessageFilter& messages)
    : command(command), palette(palette), messages(messages) {}

int FileComparison::report(const PairNames& names, bool differ) const {
  if (differ && command.brief)
    std::printf("Files %s and %s differ\n", names.shown[0].c_str(), names.shown[1].c_str());
  if (!differ && command.report_identical)
    std::printf("Files %s and %s are identical\n", names.shown[0].c_str(), names.shown[1].c_str());
  return differ ? kDifferent : kSame;
}

int FileComparison::compare(InputFile& one, InputFile& two, const PairNames& names, bool in_tree) {
  // This has to come before any reading, since a stream shared by both sides could not be read
  // twice.
  if (same_file(one, two)) return report(names, false);
  InputFile* files[2] = {&one, &two};
  for (int side = 0; side < 2; ++side) {
    if (!files[side]->read_first_buffer()) {
      complain_about(names.name[side], files[side]->error());
      return kTrouble;
    }
  }
  const bool binary = looks_binary(one.first_buffer()) || looks_binary(two.first_buffer());
  // One binary-looking side is enough. Forced text and the Records format go to the engine
  // whatever the bytes are.
  if (binary && !command.text && command.format != CommandLine::Format::Records)
    return compare_binary(one, two, names);
  return compare_text(one, two, names, in_tree);
}

int FileComparison::compare_binary(InputFile& one, InputFile& two, const PairNames& names) {
  switch (compare_bytes(one, two)) {
    case ByteComparison::Same:
      return report(names, false);
    case ByteComparison::Different:
      // Under -q report prints its own "differ" line, so this one is left out to keep to one line
      // per pair.
      if (!command.brief)
        std::printf("Binary files %s and %s differ\n", names.shown[0].c_str(), names.shown[1].c_str());
      return report(names, true);
    case ByteComparison::Trouble1:
      complain_about(names.name[0], one.error());
      return kTrouble;
    case ByteComparison::Trouble2:
      complain_about(names.name[1], two.error());
      return kTrouble;
  }
  return kTrouble;
}

std::string FileComparison::header_label(const InputFile& file, const PairNames& names, int side) const {
  // A label stands for the whole header text: it gets neither quotes nor a modification time.
  if (names.labelled[side]) return names.shown[side];
  return file_label(names.name[side], file.modified());
}

int FileComparison::compare_text(InputFile& one, InputFile& two, const PairNames& names, bool in_tree) {
  // The default limit is also the one in force for the run below, because options leaves
  // stream_limit as it is.
  const std::size_t limit = RunOptions{}.stream_limit;
  InputFile* files[2] = {&one, &two};
  std::string path[2];
  for (int side = 0; side < 2; ++side) {
    path[side] = files[side]->engine_path(limit);
    // An empty path means failure. Passing the limit is asked about first, as it has a message of
    // its own in place of an errno text.
    if (path[side].empty()) {
      if (files[side]->over_limit()) complain_over_limit(names.name[side], limit);
      else complain_about(names.name[side], files[side]->error());
      return kTrouble;
    }
  }
  // The engine runs inside TDiff's constructor, and its messages are translated as they are
  // flushed, so the names must be in place by now.
  messages.set_names({{path[0], names.name[0]}, {path[1], names.name[1]}});
  // Traces and line maps serve only to turn records into lines. -q needs just whether a first
  // record exists, and the Records format prints the engine's numbers as they are, so both run
  // without them.
  const bool hunks_wanted = !command.brief && command.format != CommandLine::Format::Records;
  RecordTrace trace1, trace2;
  LineMap map1, map2;
  RunOptions options;
  options.mode = TDiff::OpenMode::AnyReadable;
  options.messages = messages.stream();
  if (hunks_wanted) {
    options.trace[0] = &trace1;
    options.trace[1] = &trace2;
    options.line_map[0] = &map1;
    options.line_map[1] = &map2;
  }
  TDiff diff(path[0].c_str(), path[1].c_str(), options);
  // Pushes out what the stream may still hold, so that the message is out before the exit below.
  std::fflush(messages.stream());
  // Memory that ran out ends the comparer at once, as it ends GNU diff; the
  // engine's message has been said.
  if (diff.RanOutOfMemory()) std::exit(kTrouble);
  if (!diff.Succeeded()) return kTrouble;
  const bool differ = diff.First() != nullptr;
  if (command.brief || !differ) return report(names, differ);
  // Printed only once a difference is known, so that equal pairs in a tree leave no command line
  // behind.
  if (in_tree) {
    std::string line = "diff";
    for (const std::string& word : command.option_words) line += " " + shell_word(word);
    std::printf("%s %s %s\n", line.c_str(), quoted_file_name(names.shown[0]).c_str(),
                quoted_file_name(names.shown[1]).c_str());
  }
  if (command.format == CommandLine::Format::Records) {
    for (const DiffRec* rec = diff.First(); rec; rec = diff.Next(rec))
      std::printf("%" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n", rec->before1, rec->after1, rec->before2,
                  rec->after2);
    return report(names, differ);
  }
  // Each hunk is written as the translator finds it.
  if (command.format == CommandLine::Format::Unified) {
    // The formats refer to the raw bytes held by the traces, which therefore have to outlive them.
    UnifiedFormat out(stdout, trace1.raw(), trace2.raw(), static_cast<std::size_t>(command.context),
                      header_label(one, names, 0), header_label(two, names, 1), palette);
    translate_records(diff, trace1, trace2, map1, map2, out);
    // Called after the last hunk has been handed over; the normal format has no such closing step.
    out.finish();
  } else {
    NormalFormat out(stdout, trace1.raw(), trace2.raw(), palette);
    translate_records(diff, trace1, trace2, map1, map2, out);
  }
  return report(names, differ);
}
