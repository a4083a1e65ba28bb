#pragma once

// The one window of the program: the play slip with its five games, and the
// side panel with the bulk purchase, the lists, the tally board and the about
// picture. Every control lives here under its own name; the handlers are
// implemented in the files of their area (app/, slip/, bulk/, history/).

#include "app/platform/Controls.h"
#include "app/platform/Form.h"
#include "app/platform/ListView.h"
#include "app/platform/Surfaces.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class KeyboardReach;

class Lotto : public platform::Form {
    Q_OBJECT
public:
    Lotto();
    ~Lotto() override;

    static constexpr int kTicketCapacity = 100000;

    // ---- controls on the window (containers before what they hold) --------
    platform::PictureBox Picture1;  // the side panel
    platform::PictureBox Picture2;  // the about picture
    platform::PictureBox Picture3;  // the ball tray
    platform::ControlArray<platform::PictureBox, 7> PicBall;
    platform::PictureBox PicNum;    // the tally board
    platform::Frame Frame1;         // the purchase options

    platform::CommandButton BtnSelectAll, BtnNotice, BtnSelect, BtnSimul;
    platform::Timer NoticeTmr, sTmr, ScrTmr;
    platform::ProgressBar Progress1;

    platform::Image btnAMpic, btnACpic, btnCMpic, btnCCpic;
    platform::ControlArray<platform::Image, 5> btnAuto, btnCancel;
    platform::ControlArray<platform::Image, 5> btnAutoMove, btnAutoClick;
    platform::ControlArray<platform::Image, 5> btnCancelMove, btnCancelClick;
    platform::Image btnClose, btnMini;
    platform::ControlArray<platform::Image, 225> imgNum;
    platform::Image imgTick;

    platform::Label Label2, lblNotice;
    platform::ControlArray<platform::Label, 5> lblAmt;
    platform::ControlArray<platform::Label, 30> lblNum;
    platform::ControlArray<platform::Label, 7> lblSelected;

    // ---- controls on the side panel ----------------------------------------
    platform::Label lblPicture2;
    platform::Image Image1;
    platform::ControlArray<platform::Label, 7> lblBall;
    platform::ControlArray<platform::Label, 45> NumUp, NumDown;

    platform::TextBox TxtNum;
    platform::CommandButton Btnbuy;
    platform::ControlArray<platform::CommandButton, 3> BtnNumCancel;
    platform::ControlArray<platform::ComboBox, 2> ComNumYes, ComNumNo, ComNumSum;
    platform::ControlArray<platform::Label, 4> lblOpt;

    platform::CommandButton Select, SelectOver, BtnEx, BtnSave, BtnWho, btnBack;
    platform::ListView LstSpin, LstResult, LstTest;
    platform::ListBox LstResultBaby;
    platform::ProgressBar Progress2, Progress3, Progress4;
    platform::Label Label1;

    // ---- window-level arrays -----------------------------------------------
    std::vector<QString> arrTicket;                // ticket texts, entry k is row k + 1 of LstSpin
    std::array<std::int32_t, 7> arrPick{};         // the last pick; slot 6 the bonus
    std::array<std::array<float, 2>, 225> cellPlaces{};  // Left, Top of every number cell
    std::int16_t dragAbout = 0;                    // 1 while the about picture is pressed
    std::array<float, 2> arrDragX{}, arrDragY{};   // about picture: place and mouse at the press

    // ---- start-up ------------------------------------------------------------
    void Form_Load();
    // Puts every picture on, drawn for a screen of this device pixel ratio.
    void drawArtwork(qreal ratio);

    // ---- window chrome and hover looks ---------------------------------------
    void Form_MouseDown(short Button, short Shift, float X, float Y);
    void Form_MouseMove(short Button, short Shift, float X, float Y);
    void btnClose_Click();
    void Form_QueryUnload(short& Cancel);
    void btnMini_Click();
    void btnAuto_MouseMove(short Index, short Button, short Shift, float X, float Y);
    void btnCancel_MouseMove(short Index, short Button, short Shift, float X, float Y);
    void btnAutoMove_MouseDown(short Index, short Button, short Shift, float X, float Y);
    void btnAutoMove_MouseUp(short Index, short Button, short Shift, float X, float Y);
    void btnCancelMove_MouseDown(short Index, short Button, short Shift, float X, float Y);
    void btnCancelMove_MouseUp(short Index, short Button, short Shift, float X, float Y);

    // ---- side panel, notice and about picture --------------------------------
    void BtnSimul_Click();
    void btnBack_Click();
    void ScrTmr_Timer();
    void BtnNotice_Click();
    void NoticeTmr_Timer();
    void BtnWho_Click();
    void Image1_Click();
    void lblPicture2_MouseDown(short Button, short Shift, float X, float Y);
    void lblPicture2_MouseUp(short Button, short Shift, float X, float Y);

    // ---- play slip -----------------------------------------------------------
    void imgNum_Click(short Index);
    void lblNum_Click(short Index);
    void btnCancel_Click(short Index);
    void btnAuto_Click(short Index);
    void PickNumbers();
    void SortNumbers(std::array<std::int32_t, 7>& A);
    void ResetRows(std::int16_t& p);

    // ---- the animation timer and its modes -----------------------------------
    void sTmr_Timer();
    void BtnSelect_Click();
    void BtnSelectAll_Click();

    // A new animation first brings the running one to its end at once.
    void finishAnimation();
    bool liveDrawRunning() const;
    bool ballDrawRunning() const;
    // The panel is rising or up, so the buttons above it must stay hidden.
    bool panelCoversSlip() const;
    // A game's pick without its flash, leaving arrPick to the live draw.
    void pickAtOnce(int game);

    // ---- bulk purchase, draw, evaluation, results, saved file ----------------
    void Btnbuy_Click();
    void BtnNumCancel_Click(short Index);
    void Select_Click();
    void LstSpin_Click();
    void SelectOver_Click();
    void LstResult_Click();
    void BtnSave_Click();

    // ---- past draws ----------------------------------------------------------
    void BtnEx_Click();
    void LstTest_Click();

protected:
    void pixelRatioChanged(qreal ratio) override { drawArtwork(ratio); }
    void QueryUnload(short& Cancel) override { Form_QueryUnload(Cancel); }

private:
    void createDesign();
    void designWindow();
    void designPanel();
    void stackControls();
    void connectEvents();

    // Steps of sTmr_Timer by mode.
    void liveDrawStep(int t);
    void ballDrawStep(int t);
    void singlePickStep(int game, int t);
    void allGamesPickStep(int t);

    // Last, so it lets go of the controls before they go.
    std::unique_ptr<KeyboardReach> keyboardReach_;
};
