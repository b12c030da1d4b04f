// The engine's messages, turned into the comparer's.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The engine writes its messages for its window: "\nError: can't open
// PATH", "\nError: can't read PATH: REASON", "\nError: Out of Memory", each
// flushed at once, and the last followed by the end of the run, which
// fails. This
// is a stream to give the engine in their place (RunOptions::messages):
// each message reaches standard error at once as one of the comparer's
// lines, "mivra-diff: NAME: REASON" or "mivra-diff: memory exhausted", with
// the name the comparer shows for the engine's PATH.
//
// A message is taken whole from each flush: the engine's paths are those
// the comparer opened (InputFile::engine_path), shorter than PATH_MAX, so
// that every message fits the stream's buffer.
class EngineMessageFilter {
 public:
  EngineMessageFilter();
  ~EngineMessageFilter();
  EngineMessageFilter(const EngineMessageFilter&) = delete;
  EngineMessageFilter& operator=(const EngineMessageFilter&) = delete;

  std::FILE* stream() const { return file; }
  // The names to show for the engine's paths in the run to come.
  void set_names(std::vector<std::pair<std::string, std::string>> path_to_name) { names = std::move(path_to_name); }
  // The comparer's line for one message of the engine.
  std::string translate(const std::string& message) const;

 private:
  std::string shown(const std::string& path) const;

  std::FILE* file = nullptr;
  std::vector<std::pair<std::string, std::string>> names;
};
