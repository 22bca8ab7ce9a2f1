#include "document/Editor.h"

Editor::Editor() { connect(&set_, &SetDocument::selectionWanted, this, &Editor::Select); }

void Editor::Select(int character)
{
    selected_ = character;
    emit selectionChanged(character);
}

void Editor::SetColors(TColor ink, TColor background)
{
    ink_ = ink;
    background_ = background;
    emit colorsChanged();
}

void Editor::SetShowGrid(bool show)
{
    showGrid_ = show;
    emit gridChanged();
}

void Editor::SetLeftChar(int code)
{
    leftChar_ = code;
    emit toolsChanged();
}

void Editor::SetRightChar(int code)
{
    rightChar_ = code;
    emit toolsChanged();
}

void Editor::SetKeySet(int keySet)
{
    keySet_ = keySet;
    emit toolsChanged();
}

void Editor::SetCharColor(int index)
{
    charColor_ = index;
    emit toolsChanged();
}
