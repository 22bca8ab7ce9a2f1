#pragma once

class ChildLauncher;

// The start-up benchmarks run their programs through `launcher`, which must outlive
// the benchmark run.
void RunStartupsThrough(ChildLauncher& launcher);
