#pragma once

// Creates the five windows, all hidden, in the order the program relies on: the
// main window first, then the options, the preview, the designer and the picker.
void CreateForms();
void DestroyForms();
