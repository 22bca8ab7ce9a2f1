#pragma once

class Editor;
class TMainForm;

// The editor and main window the drawing benchmarks draw with, made by main() before
// any benchmark runs.
Editor& BenchEditor();
TMainForm& BenchMainWindow();
void UseForDrawing(Editor& editor, TMainForm& window);
