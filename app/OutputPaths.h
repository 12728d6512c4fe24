#pragma once

#include <string>

struct Options;

// Whether an output of the run (--trace, --record, --screenshot) is the same file as one of its
// inputs (--replay, --script) or as another output, by path or through a link. Writing it would
// destroy the input, or two outputs would write over each other. Empty when they are all apart;
// otherwise what clashes, e.g. "--trace run.rec is the recording --replay plays: writing it would
// destroy it; choose another file".
std::string outputClash(const Options& options);

// Why path could not be opened for writing, just after the attempt: "its folder 'out' does not
// exist", or the system's reason ("Permission denied").
std::string whyNotWritten(const std::string& path);
