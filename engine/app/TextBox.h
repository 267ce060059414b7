#pragma once
// The window's side of text entry, once a frame before its events are read: while a text
// field has the focus (Input::textInput) the window sends typed text and shows the on-screen
// keyboard. On the desktop that is SDL's text input (TextBox.cpp); in the browser a real
// editable element over the field (TextBoxBrowser.cpp), so a phone opens its keyboard and
// composition (IME) and paste work: its whole text comes back as Input::QueueEditedText.
namespace engine {

void SyncTextBox();

}  // namespace engine
