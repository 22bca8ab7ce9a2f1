#pragma once

#include <set>

// The steps of other documents' histories that changed a document (the characters of
// Import image in the set, the other screens of Optimise characters, the maps a tidy-up
// of the tiles renumbers), each known by a mark of the document's own, so that the
// document counts as saved again once every one of them is back where it was when it was
// saved.
class OutsideChanges {
public:
    // A mark no step of this document had before.
    int NewMark() { return next_++; }
    // The step of `mark` was made or repeated (`applied`), or taken back.
    void Show(int mark, bool applied);
    // The document was saved with the steps applied now.
    void MarkSaved() { saved_ = applied_; }
    // The document started afresh in a state that no step of another history made.
    void Forget();
    bool AtSaved() const { return applied_ == saved_; }

private:
    int next_ = 0;
    std::set<int> applied_;
    std::set<int> saved_;
};
