#pragma once

#include "core/charset/CharSet.h"

// The whole-character edits of the editor's transform buttons; each returns the changed
// character and leaves its argument alone, so every new row comes from the old rows only.
namespace transforms {

charset::Rows Inverse(const charset::Rows& rows);
charset::Rows FlipX(const charset::Rows& rows);
charset::Rows FlipY(const charset::Rows& rows);
charset::Rows ShiftUp(const charset::Rows& rows);
charset::Rows ShiftDown(const charset::Rows& rows);
charset::Rows ShiftLeft(const charset::Rows& rows);
charset::Rows ShiftRight(const charset::Rows& rows);
charset::Rows RotateLeft(const charset::Rows& rows);
charset::Rows RotateRight(const charset::Rows& rows);
charset::Rows Clear(const charset::Rows& rows);

}  // namespace transforms
