/*
 * Keeps the text and look of a multi-line field in step with a toolkit peer that need not exist
 * yet. The setters for the look store their value and then have ApplyStyle push the whole style,
 * which does nothing without a peer; PeerCreated later replays the stored style and text. Text
 * comes back only on demand: Lines reads the peer into FLines, and DestroyWnd calls it a last time
 * so that the text outlives the window.
 */
#include "TMemo.h"

#include "TWindowRoot.h"

static const TNameList& BorderStyleNames() {
    static const TNameList names = {"bsNone", "bsSingle"};
    return names;
}

static const TNameList& ScrollStyleNames() {
    static const TNameList names = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
    return names;
}

const TClassInfo& TMemo::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TMemo>("TMemo", &TWinControl::StaticClassInfo(), [](auto& c) {
        c.Creatable();
        c.Enum("Align", &TControl::SetAlign, AlignNames(), alNone);
        c.Enum("BorderStyle", &TMemo::SetBorderStyle, BorderStyleNames(), bsSingle);
        c.Color("Color", &TControl::SetColor, clWindow);
        c.Boolean("Ctl3D", &TControl::SetCtl3D);
        c.Boolean("Enabled", &TControl::SetEnabled, true);
        c.Object("Font", &TControl::Font);
        c.Strings("Lines", &TMemo::SetLines);
        c.Boolean("ParentColor", &TControl::SetParentColor, false);
        c.Boolean("ParentCtl3D", &TControl::SetParentCtl3D, true);
        c.Boolean("ParentFont", &TControl::SetParentFont, true);
        c.Boolean("ReadOnly", &TMemo::SetReadOnly, false);
        c.Enum("ScrollBars", &TMemo::SetScrollBars, ScrollStyleNames(), ssNone);
        c.Integer("TabOrder", &TWinControl::SetTabOrder, -1);
        c.Boolean("TabStop", &TWinControl::SetTabStop, true);
        c.Boolean("Visible", &TControl::SetVisible, true);
        c.Boolean("WantTabs", &TMemo::SetWantTabs, false);
        c.Boolean("WordWrap", &TMemo::SetWordWrap, true);
        c.Event("OnClick", &TControl::OnClick);
        c.Event("OnDblClick", &TControl::OnDblClick);
        c.Event("OnEnter", &TWinControl::OnEnter);
        c.Event("OnExit", &TWinControl::OnExit);
    });
    return info;
}

// Color, ParentColor and TabStop get the same values here as are registered beside them in
// StaticClassInfo; a change to one place needs the other.
TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() | csFramed);
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    FWidth = 185;
    FHeight = 89;
}

std::unique_ptr<IWindowPeer> TMemo::CreateNativePeer(ITopLevelPeer& topLevel) {
    return Backend().CreateMemo(this, topLevel);
}

// The cast is unchecked and relies on CreateNativePeer being the source of the peer. Null stays
// null, which callers test for.
IMemoPeer* TMemo::MemoPeer() const { return static_cast<IMemoPeer*>(Peer()); }

// The result refers to FLines itself, and with a peer each call refills it, so references to lines
// from an earlier call do not survive the next one.
const std::vector<std::string>& TMemo::Lines() const {
    // The user may have edited the text in the field.
    if (IMemoPeer* peer = MemoPeer()) {
        const std::string text = peer->Text();
        FLines.clear();
        size_t start = 0;
        while (true) {
            const size_t end = text.find('\n', start);
            // Blank lines are kept, also at the end: "a\n\nb\n" gives "a", "", "b" and "".
            FLines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // Empty text splits into one empty line, which counts as no lines at all.
        if (FLines.size() == 1 && FLines[0].empty()) FLines.clear();
    }
    return FLines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    FLines = lines;
    if (IMemoPeer* peer = MemoPeer()) {
        std::string text;
        // A break goes between lines, not after the last: {"a", "b"} becomes "a\nb". A line that
        // itself holds a break is read back as two.
        for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
        peer->SetText(text);
    }
}

void TMemo::SetReadOnly(bool value) {
    FReadOnly = value;
    ApplyStyle();
}

void TMemo::SetWordWrap(bool value) {
    FWordWrap = value;
    ApplyStyle();
}

void TMemo::SetBorderStyle(TBorderStyle style) {
    FBorderStyle = style;
    ApplyStyle();
}

void TMemo::SetScrollBars(TScrollStyle style) {
    FScrollBars = style;
    ApplyStyle();
}

void TMemo::ApplyStyle() {
    IMemoPeer* peer = MemoPeer();
    if (!peer) return;
    // Lives to the end of the method, so the ColorToRGB calls below run within the scope for this
    // root.
    const TColorSchemeScope colours(Root());
    TMemoStyle style;
    style.Font = Font()->Request();
    style.TextColor = ColorToRGB(Font()->Color());
    style.BackColor = ColorToRGB(Color());
    style.ReadOnly = FReadOnly;
    style.WordWrap = FWordWrap;
    style.Border = FBorderStyle == bsSingle;
    style.Sunken = false;  // under Ctl3D the parent draws the sunken frame around us
    style.HorizontalScrollBar = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    style.VerticalScrollBar = FScrollBars == ssVertical || FScrollBars == ssBoth;
    peer->SetStyle(style);
}

void TMemo::PeerCreated() {
    ApplyStyle();
    // Uses FLines directly, since Lines() would first overwrite it with the new peer's text.
    SetLines(std::vector<std::string>(FLines));
}

void TMemo::DestroyWnd() {
    // Called for its refresh of FLines, and before the base call, while the peer can still be
    // read.
    Lines();  // keep what the user typed
    TWinControl::DestroyWnd();
}

void TMemo::HandleGetDlgCode(TMessage& m) {
    // FWantTabs is read at each query, so a change takes effect without a new style. Without
    // DLGC_WANTTAB, Tab is left to dialog navigation.
    m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FWantTabs ? DLGC_WANTTAB : 0);
}

void TMemo::HandleFontChanged(TMessage& message) {
    TWinControl::HandleFontChanged(message);
    ApplyStyle();
}

void TMemo::ColorChanged() {
    TWinControl::ColorChanged();
    ApplyStyle();
}

void TMemo::Ctl3DChanged() {
    TWinControl::Ctl3DChanged();
    ApplyStyle();
}
