// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog as a description: one table binds each control to the document
// field it edits and says how the two convert. Show, change detection and
// store all walk that one table, so a field is added with one line and
// showing a document and pressing OK leaves it as it was, whatever its
// fields hold: a control the user left as Show filled it keeps the stored
// value it came from, also where the control cannot hold that value (a
// flag list for a byte of 7, a bar whose range stops short of the byte, a
// text filling its field without a terminator). A control counts as
// changed once the user acts on it (chooses an item, clicks, types, moves
// the bar), even back to what it showed, or once it holds something else.
//
// The table holds plain pointers to the dialog's controls; it lives inside
// the dialog and must not outlive it. Rules that are truly a dialog's own
// (Names' duplicate check, the speed limit's label) stay in the dialog,
// beside its table; a check of its own that OK must pass is handed to the
// table as a rule.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/field_catalogue.h"
#include "document/settings_document.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollBar;
class QTableWidgetItem;
class QWidget;

namespace kelvo::ui {

class ScrollEditPairs;

// A number field of the document (a byte or a 16-bit word), the catalogue's
// entry of it: the binding reads and writes it where the entry says it lies.
struct NumberField {
    const catalogue::FieldEntry* Entry = nullptr;
    unsigned Largest = 0;  // 255 for a byte, 65535 for a word

    unsigned Read(const SettingsDocument& doc) const;
    void Write(SettingsDocument& doc, unsigned value) const;
    // The bits of the stored number that are this field: one for a switch
    // of a bit set, all others.
    unsigned Mask() const { return Entry->Mask; }
};

// A text of the document, as raw bytes, through the catalogue's entry.
struct TextField {
    const catalogue::FieldEntry* Entry = nullptr;
    int Capacity = 0;

    std::string Read(const SettingsDocument& doc) const;
    void Write(SettingsDocument& doc, const std::string& text) const;
};

// The catalogue's field by its id, e.g. NumberFieldOf("AdvancedOptions.FadeSpeed"),
// or by the table's name and the element's indexes, NumberFieldOf("RaceLaps", i)
// for "RaceLaps[i]". A dialog binds its fields as it is built: an id the
// catalogue does not know, or one of the other kind, throws
// std::invalid_argument there and then.
NumberField NumberFieldOf(std::string_view id);
TextField TextFieldOf(std::string_view id);
template <class... Index>
NumberField NumberFieldOf(std::string_view table, Index... indexes) {
    return NumberFieldOf(catalogue::IndexedId(table, {static_cast<std::size_t>(indexes)...}));
}
template <class... Index>
TextField TextFieldOf(std::string_view table, Index... indexes) {
    return TextFieldOf(catalogue::IndexedId(table, {static_cast<std::size_t>(indexes)...}));
}

// How an edit-and-bar pair's position (or a number edit's shown number)
// and the stored number meet. The default is the same number both ways.
// Every position of the control's range must come back from the number it
// stores, or what the user sets would show as another number next time;
// FirstPositionNotShownBack checks it.
struct Relation {
    int (*Position)(unsigned stored);
    unsigned (*Stored)(int position);
};
extern const Relation SameNumber;

// The first position of lowest..highest that the relation does not give
// back from the number it stores (cut to `largest`, as the field cuts it),
// or nothing when every position comes back.
std::optional<int> FirstPositionNotShownBack(const Relation& relation, int lowest, int highest,
                                             unsigned largest);

// An index list stores the item index; a list that shows no item (the
// stored index lies outside it) stores nothing until an item is chosen.
struct IndexListBinding {
    QComboBox* List;
    NumberField Field;
};
// A flag list shows item 1 for any non-zero byte and stores 1 or 0; it is a
// change only when its item and the byte disagree in meaning.
struct FlagListBinding {
    QComboBox* List;
    NumberField Field;
};
// A check box stores 1 when checked, else 0. It is compared in that form,
// or, where a dialog compares meanings, as on/off against any non-zero byte.
enum class CheckComparison { AsStored, AsFlag };
struct CheckBinding {
    QCheckBox* Box;
    NumberField Field;
    CheckComparison Comparison = CheckComparison::AsStored;
};
// A check box for one bit of a bit set, the field's mask; the other bits
// are kept.
struct BitBinding {
    QCheckBox* Box;
    NumberField Field;
};
// A number held by a scroll bar, with an edit beside it; the bar's
// position is what is stored. The table gives the bar its range and large
// step and the edit its length (Length characters), and wires the pair
// (see ScrollEditPairs).
struct EditBarBinding {
    QLineEdit* Edit;
    QScrollBar* Bar;
    NumberField Field;
    int Lowest;
    int Highest;
    int LargeStep;
    int Length;
    Relation Relates = SameNumber;
};
// A text edit of a zero-terminated field.
struct TextBinding {
    QLineEdit* Edit;
    TextField Field;
};
// A number typed into an edit with no bar, checked on OK: a text that is
// not an integer gives the conversion error, a number outside
// Lowest..Highest (shown units) the dialog's RangeMessage. Edits of one Row
// are checked together: all are converted before the range is checked; a
// Row of NoRow stands alone. The edit's text is compared with the shown
// number as a number, or as text, where a leading zero is a change.
inline constexpr int NoRow = -1;
enum class NumberComparison { AsNumber, AsText };
struct NumberEditBinding {
    QLineEdit* Edit;
    NumberField Field;
    int Lowest;
    int Highest;
    QString RangeMessage;  // as shown, translated
    Relation Relates = SameNumber;
    NumberComparison Comparison = NumberComparison::AsNumber;
    int Row = NoRow;
};

// A path of the document in an edit, or in a cell of a grid: the file
// system's bytes, shown in the encoding of file names. A path the user set
// is checked on OK: one of more bytes than its field holds is refused whole
// with PathTooLongMessage, never cut. Exactly one of Edit and Cell is set.
struct PathBinding {
    QLineEdit* Edit;
    QTableWidgetItem* Cell;
    TextField Field;
};

using Binding = std::variant<IndexListBinding, FlagListBinding, CheckBinding, BitBinding,
                             EditBarBinding, TextBinding, NumberEditBinding, PathBinding>;

// A binding whose relation fails FirstPositionNotShownBack over its
// control's range: the control's object name and the first such position.
struct RelationFault {
    QString Control;
    int Position;
};

class BindingTable {
public:
    // Also watches the binding's controls for the user's actions; an
    // edit-and-bar pair is set up and wired here.
    void Add(Binding binding);
    const std::vector<Binding>& Bindings() const { return bindings_; }

    // Every control from its field, remembering what each control then holds
    // and the stored value it came from. A document other than the edited
    // one (a Default button's) is remembered in the same way: what OK keeps
    // of an untouched control is the value it shows.
    void Show(const SettingsDocument& doc);
    // Each edit of an edit-and-bar pair shows its bar's position, which is
    // what OK stores once the bar has moved; a number typed beyond the range
    // shows clamped.
    void ShowBarPositions() const;
    // A check of the dialog's own, run in the order added once every number
    // edit has passed: it shows its own box and returns false to refuse OK.
    void AddRule(std::function<bool(QWidget* parent)> rule);
    // Brings a number edit refused for its range into view and gives it the
    // focus, after its box (a notebook's page, say); by default nothing.
    void SetReveal(std::function<void(QLineEdit*)> reveal);

    // Checks the number edits in table order, row by row, then the paths
    // the user set, then the rules; the first problem shows its box (owned
    // by parent) and ends the check with false.
    bool Validate(QWidget* parent) const;
    // Whether any control holds something else than its field would store.
    // A control that still holds what Show put there stands for the stored
    // value it came from, exactly; one the user changed is compared and
    // stored as its kind says.
    bool Differs(const SettingsDocument& doc) const;
    void Store(SettingsDocument& doc) const;
    // What every OK does: show the bar positions, validate, mark the document modified when a value
    // differs, store. False when a check failed and nothing was stored.
    [[nodiscard]] bool Accept(QWidget* parent, SettingsDocument& doc, WorkingState& state) const;

    // The bar pairs and number edits whose relation does not give back every
    // position of their range, in table order.
    std::vector<RelationFault> RelationFaults() const;

private:
    // What a control holds, in the one form its kind needs: an item index,
    // a check state or a bar position as Number, an edit's or a cell's text
    // as Text.
    struct ControlState {
        int Number = 0;
        QString Text;
        friend bool operator==(const ControlState&, const ControlState&) = default;
    };
    // The stored value Show filled a control from, and what the control held
    // then.
    struct Shown {
        unsigned Number = 0;
        std::string Text;
        ControlState Control;
    };

    static ControlState StateOf(const Binding& binding);
    static Shown ShownFrom(const Binding& binding, const SettingsDocument& doc);
    // The remembered show of binding i while the user has not acted on its
    // control and the control still holds it.
    const Shown* Untouched(std::size_t i) const;

    bool NumbersValid(QWidget* parent) const;
    bool PathsValid(QWidget* parent) const;

    std::vector<Binding> bindings_;
    std::vector<std::function<bool(QWidget*)>> rules_;
    std::function<void(QLineEdit*)> reveal_;
    // The edit-and-bar pairs, owned by the window of the first pair's edit.
    ScrollEditPairs* pairs_ = nullptr;
    std::vector<Shown> shown_;  // one per binding once Show has run
    // Per binding, whether the user acted on its control since Show; shared
    // with the controls' connections, which may outlive a moved table.
    std::shared_ptr<std::vector<bool>> actedOn_ = std::make_shared<std::vector<bool>>();
};

// A document as SetDefaults leaves it, for the Default buttons: they show
// the game's own values, which are those of a new document.
const SettingsDocument& NewDocument();

}  // namespace kelvo::ui
