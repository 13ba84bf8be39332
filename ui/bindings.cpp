// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "document/defaults.h"
#include "ui/integer_text.h"
#include "ui/interaction.h"
#include "ui/path_text.h"
#include "ui/scroll_edit.h"
#include "ui/text_controls.h"

namespace kelvo::ui {

namespace {

// Looks a field up by its id and insists on the expected kind, so a misspelt id or a text bound as
// a number throws while the binding is being built, not when a value is first read.
const catalogue::FieldEntry& EntryOf(std::string_view id, bool text) {
    const catalogue::FieldEntry* entry = catalogue::FindField(id);
    if (entry == nullptr) {
        throw std::invalid_argument("no field of the document is called " + std::string(id));
    }
    if ((entry->Kind == catalogue::ValueKind::Text) != text) {
        throw std::invalid_argument(std::string(id) + (text ? " is not a text" : " is a text"));
    }
    return *entry;
}

// Every binding has its field, and a switch of a bit set is bound as its
// bit, which is what a bit binding holds.
void CheckBoundField(const catalogue::FieldEntry* entry, bool asBit) {
    // A mask of 0xFF marks a whole field, any other mask a switch inside a shared byte. Binding
    // such a switch as a plain check box would write 0 or 1 over the byte and lose its other
    // switches.
    if (entry == nullptr) throw std::invalid_argument("a binding without its field");
    if ((entry->Mask != 0xFF) == asBit) return;
    throw std::invalid_argument(entry->Id + (asBit ? " is not one bit of a bit set"
                                                   : " is one bit of a bit set; bind it as such"));
}

}  // namespace

unsigned NumberField::Read(const SettingsDocument& doc) const {
    return catalogue::RawNumber(*Entry, doc);
}

// Replaces the whole field, also when it is a bit set; callers that own one bit must merge it with
// the others first. A value too large loses its high bits: 300 written to a one-byte field becomes
// 44.
void NumberField::Write(SettingsDocument& doc, unsigned value) const {
    const auto bytes = catalogue::FieldBytes(*Entry, doc);
    if (bytes.size() == sizeof(std::uint16_t)) {
        // memcpy, because the field's bytes need not be aligned for a 16-bit access.
        const auto word = static_cast<std::uint16_t>(value);
        std::memcpy(bytes.data(), &word, sizeof word);
    } else {
        bytes[0] = static_cast<std::uint8_t>(value);
    }
}

std::string TextField::Read(const SettingsDocument& doc) const {
    return Entry->ReadText(catalogue::FieldBytes(*Entry, doc).data());
}

void TextField::Write(SettingsDocument& doc, const std::string& text) const {
    Entry->WriteText(catalogue::FieldBytes(*Entry, doc).data(), text);
}

NumberField NumberFieldOf(std::string_view id) {
    const catalogue::FieldEntry& entry = EntryOf(id, false);
    // The second member is the largest value the field's width can hold. It also serves as the
    // mask that cuts a number to what Write would keep.
    return {&entry, entry.Size == sizeof(std::uint16_t) ? 0xFFFFU : 0xFFU};
}

TextField TextFieldOf(std::string_view id) {
    const catalogue::FieldEntry& entry = EntryOf(id, true);
    return {&entry, static_cast<int>(entry.TextCapacity)};
}

// The relation for controls whose position is the stored number itself. Position turns a stored
// number into what the control shows, Stored turns it back.
const Relation SameNumber{[](unsigned stored) { return static_cast<int>(stored); },
                          [](int position) { return static_cast<unsigned>(position); }};

// Tries each position in the inclusive range: to its stored form, cut to the field's width, and
// back. With SameNumber, a largest of 0xFF and a range of 0 to 300, position 256 is stored as 0
// and comes back as 0, so 256 is returned. An empty range gives nullopt.
std::optional<int> FirstPositionNotShownBack(const Relation& relation, int lowest, int highest,
                                             unsigned largest) {
    // Counted wider than the range, so that a range up to INT_MAX ends too.
    for (long long wide = lowest; wide <= highest; ++wide) {
        const int position = static_cast<int>(wide);
        if (relation.Position(relation.Stored(position) & largest) != position) {
            return position;
        }
    }
    return std::nullopt;
}

namespace {

// Merges several lambdas into one visitor for std::visit. Where a visit has no `const auto&`
// handler, a new alternative of Binding does not compile until it gets a handler; where it has
// one, the new alternative falls into it silently.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

unsigned CheckedValue(const QCheckBox* box) { return box->isChecked() ? 1U : 0U; }

// The stored form of the number an edit holds once Validate has passed.
unsigned EditNumber(const NumberEditBinding& b) {
    // Text that is no number counts as 0 here, which matters to a caller that compares without
    // validating first.
    return b.Relates.Stored(ParseInteger(b.Edit->text()).value_or(0)) & b.Field.Largest;
}

// The number as the control displays it, in decimal, after the relation has turned the stored form
// into a position.
QString ShownNumber(const NumberEditBinding& b, const SettingsDocument& doc) {
    return QString::number(b.Relates.Position(b.Field.Read(doc)));
}

// A path sits either in an edit or in a table cell. The cell is used when Edit is null, so one of
// the two must be set.
QString PathShown(const PathBinding& b) {
    return b.Edit != nullptr ? b.Edit->text() : b.Cell->text();
}

void ShowPath(const PathBinding& b, const QString& text) {
    if (b.Edit != nullptr) {
        b.Edit->setText(text);
    } else {
        b.Cell->setText(text);
    }
}

// Fills one control from the document. This can lose information, since a control may have no way
// to show a stored value; ShownFrom keeps the raw value beside it for that reason.
void ShowBinding(const Binding& binding, const SettingsDocument& doc) {
    std::visit(
        Overloaded{
            [&](const IndexListBinding& b) {
                // A stored number past the end of the list selects nothing: with three entries, 2
                // selects the last and 7 gives -1. BindingDiffers and StoreBinding both take -1 as
                // "leave the field alone".
                const unsigned stored = b.Field.Read(doc);
                b.List->setCurrentIndex(stored < static_cast<unsigned>(b.List->count())
                                            ? static_cast<int>(stored)
                                            : -1);
            },
            [&](const FlagListBinding& b) {
                b.List->setCurrentIndex(b.Field.Read(doc) != 0 ? 1 : 0);
            },
            [&](const CheckBinding& b) { b.Box->setChecked(b.Field.Read(doc) != 0); },
            [&](const BitBinding& b) {
                b.Box->setChecked((b.Field.Read(doc) & b.Field.Mask()) != 0);
            },
            [&](const EditBarBinding& b) {
                // The bar clamps; the edit then shows what OK would store.
                b.Bar->setValue(b.Relates.Position(b.Field.Read(doc)));
                ShowBarPosition(b.Edit, b.Bar);
            },
            [&](const TextBinding& b) { SetEditBytes(b.Edit, b.Field.Read(doc)); },
            [&](const PathBinding& b) { ShowPath(b, ShownPath(b.Field.Read(doc))); },
            [&](const NumberEditBinding& b) {
                // The edit's limit is for typing: a stored number beyond it
                // shows whole, so that OK refuses it instead of a cut one.
                const QString text = ShownNumber(b, doc);
                // QLineEdit cuts a text set on it to its maximum length, so the limit has to grow
                // first: a limit of 3 becomes 5 for 12345. It is not lowered again afterwards.
                b.Edit->setMaxLength(std::max(b.Edit->maxLength(), static_cast<int>(text.size())));
                b.Edit->setText(text);
            },
        },
        binding);
}

// Compares what the control holds now with the field, for controls that were touched. Untouched
// ones go through ShownDiffers instead.
bool BindingDiffers(const Binding& binding, const SettingsDocument& doc) {
    return std::visit(
        Overloaded{
            [&](const IndexListBinding& b) {
                return b.List->currentIndex() >= 0 &&
                       static_cast<unsigned>(b.List->currentIndex()) != b.Field.Read(doc);
            },
            [&](const FlagListBinding& b) {
                return (b.List->currentIndex() == 1) != (b.Field.Read(doc) != 0);
            },
            [&](const CheckBinding& b) {
                const unsigned stored = b.Field.Read(doc);
                // With a stored 5 and a checked box, AsFlag sees no difference, while the other
                // comparison sets 1 against 5 and reports one.
                return b.Comparison == CheckComparison::AsFlag ? b.Box->isChecked() != (stored != 0)
                                                               : CheckedValue(b.Box) != stored;
            },
            [&](const BitBinding& b) {
                return b.Box->isChecked() != ((b.Field.Read(doc) & b.Field.Mask()) != 0);
            },
            [&](const EditBarBinding& b) {
                // Cut to the field's width before comparing, because Write cuts it the same way;
                // otherwise a value could differ from its own stored form.
                return (b.Relates.Stored(b.Bar->value()) & b.Field.Largest) != b.Field.Read(doc);
            },
            [&](const TextBinding& b) { return EditBytes(b.Edit) != b.Field.Read(doc); },
            [&](const PathBinding& b) { return PathBytes(PathShown(b)) != b.Field.Read(doc); },
            [&](const NumberEditBinding& b) {
                // AsText also reports another spelling of the same number: "05" differs from a
                // shown "5".
                return b.Comparison == NumberComparison::AsText
                           ? b.Edit->text() != ShownNumber(b, doc)
                           : EditNumber(b) != b.Field.Read(doc);
            },
        },
        binding);
}

// Whether the stored value an untouched control stands for is another than
// the field holds now (only after a Default button showed other values).
bool ShownDiffers(const Binding& binding, unsigned number, const std::string& text,
                  const SettingsDocument& doc) {
    return std::visit(Overloaded{
                          [&](const BitBinding& b) {
                              // XOR leaves the bits that changed, and the mask keeps this
                              // binding's own. Shown 0x05, now 0x0D, mask 0x01: the change is
                              // 0x08, outside the mask, so nothing differs.
                              return ((b.Field.Read(doc) ^ number) & b.Field.Mask()) != 0;
                          },
                          [&](const TextBinding& b) { return b.Field.Read(doc) != text; },
                          [&](const PathBinding& b) { return b.Field.Read(doc) != text; },
                          [&](const auto& b) { return b.Field.Read(doc) != number; },
                      },
                      binding);
}

// Puts back the stored value an untouched control stands for. A field
// that already holds it is not written, so that a text keeps the bytes
// after its terminator, or all its bytes when it has none.
void RestoreShown(const Binding& binding, unsigned number, const std::string& text,
                  SettingsDocument& doc) {
    if (!ShownDiffers(binding, number, text, doc)) {
        return;
    }
    std::visit(Overloaded{
                   [&](const BitBinding& b) {
                       // `number` is the whole byte as it was when shown. Taking just this bit
                       // from it keeps switches that other bindings have stored since: 0x0C now,
                       // 0x01 shown and mask 0x01 give 0x0D.
                       b.Field.Write(
                           doc, (b.Field.Read(doc) & ~b.Field.Mask()) | (number & b.Field.Mask()));
                   },
                   [&](const TextBinding& b) { b.Field.Write(doc, text); },
                   [&](const PathBinding& b) { b.Field.Write(doc, text); },
                   [&](const auto& b) { b.Field.Write(doc, number); },
               },
               binding);
}

// Writes what a touched control holds. A value is brought to the control's own form on the way: a
// checked box stores 1 even where the field held 5.
void StoreBinding(const Binding& binding, SettingsDocument& doc) {
    std::visit(
        Overloaded{
            [&](const IndexListBinding& b) {
                if (b.List->currentIndex() >= 0) {
                    b.Field.Write(doc, static_cast<unsigned>(b.List->currentIndex()));
                }
            },
            [&](const FlagListBinding& b) {
                b.Field.Write(doc, b.List->currentIndex() == 1 ? 1U : 0U);
            },
            [&](const CheckBinding& b) { b.Field.Write(doc, CheckedValue(b.Box)); },
            [&](const BitBinding& b) {
                // Read afresh from the document, so that several switches of one byte can be
                // stored one after another without undoing each other.
                const unsigned others = b.Field.Read(doc) & ~b.Field.Mask();
                b.Field.Write(doc, b.Box->isChecked() ? others | b.Field.Mask() : others);
            },
            [&](const EditBarBinding& b) { b.Field.Write(doc, b.Relates.Stored(b.Bar->value())); },
            [&](const TextBinding& b) { b.Field.Write(doc, EditBytes(b.Edit)); },
            [&](const PathBinding& b) { b.Field.Write(doc, PathBytes(PathShown(b))); },
            [&](const NumberEditBinding& b) { b.Field.Write(doc, EditNumber(b)); },
        },
        binding);
}

// Checks the run of number edits that share a row: every text is
// converted first, then the first number outside its range shows the row's
// message.
bool NumberRowValid(QWidget* parent, const std::vector<const NumberEditBinding*>& row,
                    const std::function<void(QLineEdit*)>& reveal) {
    // Filled in the order of `row`, so the same index finds a number and its binding in the range
    // check below.
    std::vector<int> values;
    for (const NumberEditBinding* b : row) {
        const std::optional<int> value = TextToInteger(parent, b->Edit->text());
        if (!value) {
            return false;
        }
        values.push_back(*value);
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (values[i] < row[i]->Lowest || values[i] > row[i]->Highest) {
            CurrentInteraction().ShowError(parent, row[i]->RangeMessage);
            if (reveal) {
                reveal(row[i]->Edit);
            }
            return false;
        }
    }
    return true;
}

}  // namespace

// A snapshot of what the control holds, compared later to notice changes made by code, which raise
// no user signal. For an edit with a bar the bar's value counts; typing in its edit is caught by
// the signal connected in Add.
BindingTable::ControlState BindingTable::StateOf(const Binding& binding) {
    return std::visit(Overloaded{
                          [](const IndexListBinding& b) {
                              return ControlState{b.List->currentIndex(), {}};
                          },
                          [](const FlagListBinding& b) {
                              return ControlState{b.List->currentIndex(), {}};
                          },
                          [](const CheckBinding& b) {
                              return ControlState{b.Box->isChecked() ? 1 : 0, {}};
                          },
                          [](const BitBinding& b) {
                              return ControlState{b.Box->isChecked() ? 1 : 0, {}};
                          },
                          [](const EditBarBinding& b) {
                              return ControlState{b.Bar->value(), {}};
                          },
                          [](const TextBinding& b) {
                              return ControlState{0, b.Edit->text()};
                          },
                          [](const NumberEditBinding& b) {
                              return ControlState{0, b.Edit->text()};
                          },
                          [](const PathBinding& b) {
                              return ControlState{0, PathShown(b)};
                          },
                      },
                      binding);
}

// Keeps the raw stored value together with the state the control took from it. A three-entry list
// showing a stored 7 gives Number 7 with position -1, so the 7 can be put back. The control must
// already be filled from the same document.
BindingTable::Shown BindingTable::ShownFrom(const Binding& binding, const SettingsDocument& doc) {
    Shown shown{0, {}, StateOf(binding)};
    std::visit(Overloaded{
                   [&](const TextBinding& b) { shown.Text = b.Field.Read(doc); },
                   [&](const PathBinding& b) { shown.Text = b.Field.Read(doc); },
                   [&](const auto& b) { shown.Number = b.Field.Read(doc); },
               },
               binding);
    return shown;
}

void BindingTable::Add(Binding binding) {
    // Checked before anything is added, so a refused binding leaves the table as it was.
    CheckBoundField(std::visit([](const auto& b) { return b.Field.Entry; }, binding),
                    std::holds_alternative<BitBinding>(binding));
    // The binding's place in bindings_ is also its place in the flags and in shown_, so all three
    // must keep the same order. The handlers capture this index and the flags' pointer, not the
    // table itself.
    const std::size_t index = bindings_.size();
    bindings_.push_back(std::move(binding));
    actedOn_->push_back(false);
    // Only signals of the user's own actions: what a dialog sets itself
    // (a Default, a calculation, a copied column) counts by what the
    // control then holds.
    const auto actedOn = [flags = actedOn_, index] { (*flags)[index] = true; };
    std::visit(Overloaded{
                   [&](const IndexListBinding& b) {
                       // activated fires for a choice by the user, even of the entry already
                       // selected, and not for setCurrentIndex. Picking the same entry again
                       // therefore counts as touching the list.
                       QObject::connect(b.List, &QComboBox::activated, b.List, actedOn);
                   },
                   [&](const FlagListBinding& b) {
                       QObject::connect(b.List, &QComboBox::activated, b.List, actedOn);
                   },
                   [&](const CheckBinding& b) {
                       QObject::connect(b.Box, &QCheckBox::clicked, b.Box, actedOn);
                   },
                   [&](const BitBinding& b) {
                       QObject::connect(b.Box, &QCheckBox::clicked, b.Box, actedOn);
                   },
                   [&](const EditBarBinding& b) {
                       // One ScrollEditPairs serves all pairs of the table and is made for the
                       // window of the first edit. window() returns the edit itself while it has
                       // no parent, so the edit must already be placed in its dialog when it is
                       // added.
                       if (pairs_ == nullptr) {
                           pairs_ = new ScrollEditPairs(b.Edit->window());
                       }
                       pairs_->Add(b.Edit, b.Bar, b.Lowest, b.Highest, b.LargeStep, b.Length);
                       // Two connections, since the user can change the pair from either side;
                       // setValue and setText raise neither signal.
                       QObject::connect(b.Bar, &QScrollBar::actionTriggered, b.Bar, actedOn);
                       QObject::connect(b.Edit, &QLineEdit::textEdited, b.Edit, actedOn);
                   },
                   [&](const TextBinding& b) {
                       QObject::connect(b.Edit, &QLineEdit::textEdited, b.Edit, actedOn);
                   },
                   [&](const NumberEditBinding& b) {
                       QObject::connect(b.Edit, &QLineEdit::textEdited, b.Edit, actedOn);
                   },
                   // A grid tells no edit of the user's from one of its
                   // dialog's: a cell counts by the text it holds.
                   [&](const PathBinding& b) {
                       if (b.Edit != nullptr) {
                           QObject::connect(b.Edit, &QLineEdit::textEdited, b.Edit, actedOn);
                       }
                   },
               },
               bindings_.back());
}

// Returns the remembered value if the control still stands for it, else null. Null also comes for
// bindings without a snapshot, such as before the first Show; those count by what the control
// holds. The pointer is good until the next Show.
const BindingTable::Shown* BindingTable::Untouched(std::size_t i) const {
    if (i >= shown_.size() || (*actedOn_)[i] || StateOf(bindings_[i]) != shown_[i].Control) {
        return nullptr;
    }
    return &shown_[i];
}

void BindingTable::Show(const SettingsDocument& doc) {
    for (const Binding& binding : bindings_) {
        ShowBinding(binding, doc);
    }
    // Taken once every control is filled: filling a pair's edit moves its
    // bar, and a bar's move rewrites every edit of the dialog.
    shown_.clear();
    // A second pass in the order of bindings_, which Untouched relies on when it uses one index
    // for both.
    for (const Binding& binding : bindings_) {
        shown_.push_back(ShownFrom(binding, doc));
    }
    // Actions before this Show concerned the old values and must not make the new ones look
    // touched.
    std::fill(actedOn_->begin(), actedOn_->end(), false);
}

// Rewrites the edit of each pair from its bar, so that a text typed but not taken over by the bar
// does not stay on view.
void BindingTable::ShowBarPositions() const {
    for (const Binding& binding : bindings_) {
        if (const auto* pair = std::get_if<EditBarBinding>(&binding)) {
            ShowBarPosition(pair->Edit, pair->Bar);
        }
    }
}

// Rules run in the order they were added, after the built-in checks, and the first to return false
// ends the validation.
void BindingTable::AddRule(std::function<bool(QWidget* parent)> rule) {
    rules_.push_back(std::move(rule));
}

// Optional; called with the edit that failed a check after its message has been shown, so the
// dialog can bring it into view.
void BindingTable::SetReveal(std::function<void(QLineEdit*)> reveal) {
    reveal_ = std::move(reveal);
}

bool BindingTable::Validate(QWidget* parent) const {
    // The order matters: && stops at the first failure, so a rule runs only once the numbers are
    // readable and in range and the touched paths fit.
    return NumbersValid(parent) && PathsValid(parent) &&
           std::all_of(
               rules_.begin(), rules_.end(),
               [parent](const std::function<bool(QWidget*)>& rule) { return rule(parent); });
}

// An untouched path keeps its stored bytes, whatever they are.
bool BindingTable::PathsValid(QWidget* parent) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const auto* path = std::get_if<PathBinding>(&bindings_[i]);
        if (path == nullptr || Untouched(i) != nullptr) {
            continue;
        }
        // The length is judged on the bytes that would be stored, not on the characters shown. A
        // path in a table cell gets the message but no reveal, which takes an edit.
        if (const std::optional<QString> tooLong =
                PathTooLongMessage(PathBytes(PathShown(*path)))) {
            CurrentInteraction().ShowError(parent, *tooLong);
            if (reveal_ && path->Edit != nullptr) {
                reveal_(path->Edit);
            }
            return false;
        }
    }
    return true;
}

// Gathers neighbouring number edits of the same Row and checks each run as one. Rows 1, 1, NoRow,
// 2 are checked as {1, 1}, {NoRow}, {2}. Bindings of other kinds are skipped and do not end a run.
bool BindingTable::NumbersValid(QWidget* parent) const {
    std::vector<const NumberEditBinding*> row;
    // Clears the run after checking it, so the next one starts empty. An empty run is valid.
    const auto rowValid = [&] {
        const bool valid = row.empty() || NumberRowValid(parent, row, reveal_);
        row.clear();
        return valid;
    };
    for (const Binding& binding : bindings_) {
        const auto* number = std::get_if<NumberEditBinding>(&binding);
        if (number == nullptr) {
            continue;
        }
        // Must come before the push below: the edit that starts a new run must not be checked with
        // the old one.
        if (!row.empty() && (number->Row == NoRow || number->Row != row.front()->Row) &&
            !rowValid()) {
            return false;
        }
        row.push_back(number);
    }
    // The last run has no following edit to trigger its check.
    return rowValid();
}

// An untouched control is judged by the value it was filled from. With SameNumber, a bar of 0 to
// 100 showing a stored 200 stands at 100, yet reports no difference until it is touched.
bool BindingTable::Differs(const SettingsDocument& doc) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const Shown* shown = Untouched(i);
        if (shown != nullptr ? ShownDiffers(bindings_[i], shown->Number, shown->Text, doc)
                             : BindingDiffers(bindings_[i], doc)) {
            return true;
        }
    }
    return false;
}

// The same split as in Differs, so what is stored agrees with what was reported: the untouched bar
// at 100 leaves the 200 in place, while a touched one writes its position.
void BindingTable::Store(SettingsDocument& doc) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (const Shown* shown = Untouched(i)) {
            RestoreShown(bindings_[i], shown->Number, shown->Text, doc);
        } else {
            StoreBinding(bindings_[i], doc);
        }
    }
}

// What OK does. On false, neither the document nor the state has been changed here, and the dialog
// can stay open for a correction.
bool BindingTable::Accept(QWidget* parent, SettingsDocument& doc, WorkingState& state) const {
    // Comes first, so that the checks and the user see the numbers the bars would store.
    ShowBarPositions();
    if (!Validate(parent)) {
        return false;
    }
    // Has to precede Store, after which the document would already match the controls and no
    // change could be found.
    if (Differs(doc)) {
        MarkModified(state);
    }
    Store(doc);
    return true;
}

// A self-check of the table's relations: reports, by object name, every bar or number edit with a
// position that would not come back after storing. At most one fault is given per control, its
// first failing position.
std::vector<RelationFault> BindingTable::RelationFaults() const {
    std::vector<RelationFault> faults;
    const auto check = [&](const QWidget* control, const Relation& relation, int lowest,
                           int highest, const NumberField& field) {
        if (const std::optional<int> position =
                FirstPositionNotShownBack(relation, lowest, highest, field.Largest)) {
            faults.push_back({control->objectName(), *position});
        }
    };
    for (const Binding& binding : bindings_) {
        if (const auto* pair = std::get_if<EditBarBinding>(&binding)) {
            // The range is taken from the bar as it stands, whereas a number edit below is tested
            // over the limits that Validate enforces.
            check(pair->Bar, pair->Relates, pair->Bar->minimum(), pair->Bar->maximum(),
                  pair->Field);
        } else if (const auto* number = std::get_if<NumberEditBinding>(&binding)) {
            check(number->Edit, number->Relates, number->Lowest, number->Highest, number->Field);
        }
    }
    return faults;
}

const SettingsDocument& NewDocument() {
    // Built once on first use and shared by reference from then on; callers copy it if they need
    // to change it. The WorkingState is there because SetDefaults takes one, and is dropped.
    static const SettingsDocument defaults = [] {
        SettingsDocument doc{};
        WorkingState state;
        SetDefaults(doc, state);
        return doc;
    }();
    return defaults;
}

}  // namespace kelvo::ui
