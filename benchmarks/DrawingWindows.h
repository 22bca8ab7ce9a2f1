#pragma once

class ProjectDocument;
class TMainForm;

// The editor and main window the drawing benchmarks draw with, made by main() before
// any benchmark runs.
ProjectDocument& BenchProject();
TMainForm& BenchMainWindow();
void UseForDrawing(ProjectDocument& project, TMainForm& window);
