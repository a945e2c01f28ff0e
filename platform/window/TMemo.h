// A multi-line text field. The toolkit's own text field does the editing, the caret and the
// selection; the memo sets it up from its properties and keeps Lines.
#pragma once

#include <string>
#include <vector>

#include "TWinControl.h"

class IMemoPeer;

class TMemo : public TWinControl {
    TAVIK_CLASS(TMemo)
public:
    explicit TMemo(TComponent* AOwner);

    // Const for callers, yet it may refill the stored lines from the peer. Copy the result to keep
    // an older state of the text.
    const std::vector<std::string>& Lines() const;
    void SetLines(const std::vector<std::string>& lines);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle style);
    bool WantTabs() const { return FWantTabs; }
    // No ApplyStyle here: the peer's style has no part for tabs, and HandleGetDlgCode reads the
    // flag when asked.
    void SetWantTabs(bool value) { FWantTabs = value; }

protected:
    std::unique_ptr<IWindowPeer> CreateNativePeer(ITopLevelPeer& topLevel) override;
    void PeerCreated() override;
    void DestroyWnd() override;
    void HandleGetDlgCode(TMessage& message) override;
    void HandleFontChanged(TMessage& message) override;
    void ColorChanged() override;
    void Ctl3DChanged() override;
    // The peer holds resolved RGB values, so they have to be worked out again when the system
    // colours change.
    void SystemColorsChanged() override { ApplyStyle(); }

private:
    IMemoPeer* MemoPeer() const;
    void ApplyStyle();

    // Mutable because Lines() refreshes it. Without a peer this is the text itself; with one it
    // may lag behind what the user typed.
    mutable std::vector<std::string> FLines;
    TBorderStyle FBorderStyle = bsSingle;
    TScrollStyle FScrollBars = ssNone;
    bool FReadOnly = false;
    bool FWordWrap = true;
    bool FWantTabs = false;
};
