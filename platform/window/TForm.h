// A form: a top-level window read from its form stream. It keeps the active control, moves the
// focus in tab order, and opens centred when Position asks for it.
#pragma once

#include "TCustomControl.h"
#include "TopLevelPolicy.h"

enum TCloseAction : uint8_t { caNone, caHide, caFree };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TCustomControl, private ITopLevelPolicy {
    TAVIK_CLASS(TForm)
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool value) { FScaled = value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int DesignTextHeight() const { return FTextHeight; }
    void SetDesignTextHeight(int value) { FTextHeight = value; }
    void SetClientWidthProperty(int16_t w) { SetClientWidth(w); }
    void SetClientHeightProperty(int16_t h) { SetClientHeight(h); }

    // The control that has the focus, or is to have it once the form has it.
    TWinControl* ActiveControl() const;
    void SetActiveControl(TWinControl* control);
    ITopLevelPolicy& TopLevelPolicy() override { return *this; }

    void Show();
    void Hide() { SetVisible(false); }
    void Close();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;

    void Notification(TComponent* component, TOperation operation) override;

protected:
    // Reads the stream resource named after the class (upper case) into this form.
    void ReadFormResource();

    void PeerCreated() override;
    void HandlePaint() override;
    void Dispatch(TMessage& message) override;
    void VisibleChanged() override;
    void TextChanged() override { ApplyStyle(); }

private:
    void ApplyStyle();

    // The form's policy: the control focused last gets the focus back; Alt+F4 closes the form;
    // Tab and the arrow keys that the control does not want move the focus; a control asked for
    // before the form has its window gets the focus once the form is shown.
    TWinControl* FirstControl(TFocusReason reason, TWinControl* last) override;
    bool TakeDialogKey(TWinControl& target, uint16_t key, TShiftState shift, intptr_t dialogCode) override;
    bool ExitsWhenFocusLeaves(TFocusReason reason) const override;
    bool KeepsEarlyFocus(TWinControl& control) override;

    TWinControl* FActiveControl = nullptr;  // asked for while the form has no window
    TFormBorderStyle FBorderStyle = fbsSizeable;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition FPosition = poDesigned;
    int FPixelsPerInch = 96;
    int FTextHeight = 0;
    bool FScaled = true;
    bool FShownOnce = false;
};

// The form that holds a control, or null.
TForm* GetParentForm(const TControl* control);
