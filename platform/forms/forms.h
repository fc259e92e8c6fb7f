#pragma once
// The character-mode forms engine: forms and their controls, menus, message and input
// boxes, the Screen object, the plain text screen and the event loop.
//
// How a screen is written:
//
//   class dv32fm3 : public forms::Form {
//    public:
//     explicit dv32fm3(forms::Engine& e) : Form(e, "dv32fm3") {
//       Move(23, 3, 35, 20);  BorderStyle = 3;  MaxButton = false;  MinButton = false;
//       cmdContinue.Move(10, 15, 12, 3);  cmdContinue.Caption = "&Continue";
//       cmdContinue.Default = true;  cmdContinue.TabIndex = 0;
//       onLoad = [this] { Form_Load(); };
//       cmdContinue.onClick = [this] { Unload(); };
//     }
//     forms::PictureBox Picture2{*this, "Picture2"};          // controls in creation order,
//     forms::ListBox lstFoundFiles{Picture2, "lstFoundFiles"};  // later ones drawn on top
//     forms::CommandButton cmdContinue{*this, "cmdContinue"};
//     ...
//   };
//   forms::FormHandle<dv32fm3> fm3{engine, [&] { return std::make_unique<dv32fm3>(engine); }};
//   fm3->Show(forms::kModal);      // the first touch through the handle runs Form_Load
//
// Properties set in the constructor are the design-time values; no event is raised before
// the form is loaded. Declare a frame or picture box before the controls it holds. Menus:
//   forms::MenuItem EditMnu{*this, "EditMnu"};                          // on the bar
//   forms::MenuArray Menu_Editselection{EditMnu, "Menu_Editselection"};  // its items, by Index
//   forms::MenuArray Menu_EditEEselection{Menu_Editselection, 3, "Menu_EditEEselection"};
//   ... Menu_Editselection.Add(3, "Employe&e"); Menu_Editselection.onClick = [this](int i) {...};
// A form shown modeless from an entry routine must outlive the event loop: the entry calls
// system.forms.Run() before it returns, or hands its state to system.forms.Own(...).
// A label shows "&" as it stands (its captions are data); buttons, options, check boxes,
// frames and menus take "&" as the access key mark ("&&" for "&").
// Positions and sizes are character cells: a form's Left/Top are screen cells, its
// Width/Height include the border; a control's Left/Top count from the inside of its
// container's border (below the menu bar on a form that has one).
//
// Errors raised here are dos::DosError. No catch in the engine swallows dos::ChainRequest,
// dos::EndRequest or any other exception: what a handler throws reaches the caller of the
// event loop (the program's main).
//
// This header includes the engine's four parts: controls.h, menus.h, dialogs.h, engine.h.

#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/engine.h"
#include "platform/forms/menus.h"
