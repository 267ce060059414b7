// The editable element a text field of the game types through (engine/app/TextBoxBrowser.cpp):
// shown over the field while it has the focus, so a phone opens its on-screen keyboard and
// composition (IME), paste and the system's own editing work. It sends its whole text at each
// change (none while a composition is under way); Return and the loss of focus end the edit;
// its keys never reach the game's own key handlers. The field's kept text is written back
// only once the field has taken the box's last change, so fast typing is never undone.
'use strict';

window.P38TextBox = (function () {
  let box = null;
  let open = false;
  let sequence = 0;
  let composing = false;

  function make() {
    box = document.createElement('input');
    box.type = 'text';
    box.id = 'p38-textbox';
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.setAttribute('autocapitalize', 'off');
    box.setAttribute('enterkeyhint', 'done');
    const send = () => {
      sequence += 1;
      Module.ccall('p38_text_edited', null, ['string', 'number'], [box.value, sequence]);
    };
    box.addEventListener('compositionstart', () => { composing = true; });
    box.addEventListener('compositionend', () => { composing = false; send(); });
    box.addEventListener('input', (e) => { if (!e.isComposing && !composing) send(); });
    for (const type of ['keydown', 'keyup', 'keypress']) {
      box.addEventListener(type, (e) => {
        e.stopPropagation();
        if (type === 'keydown' && e.key === 'Enter' && !e.isComposing) {
          e.preventDefault();
          Module.ccall('p38_text_return', null, [], []);
        }
      });
    }
    box.addEventListener('blur', () => { if (open) Module.ccall('p38_text_return', null, [], []); });
    document.body.appendChild(box);
  }

  // `text` as the field keeps it, `taken` the last change the field has taken; the field's
  // place in the canvas's pixels, y up.
  function show(text, taken, x, y, w, h) {
    if (!box) make();
    if (taken === sequence && !composing && box.value !== text) box.value = text;
    const canvas = Module.canvas;
    const r = canvas.getBoundingClientRect();
    const sx = r.width / canvas.width, sy = r.height / canvas.height;
    box.style.left = r.left + x * sx + 'px';
    box.style.top = r.top + (canvas.height - y - h) * sy + 'px';
    box.style.width = Math.max(40, w * sx) + 'px';
    box.style.height = Math.max(24, h * sy) + 'px';
    box.hidden = false;
    open = true;
    if (document.activeElement !== box) box.focus({ preventScroll: true });
  }

  function hide() {
    if (!box || !open) return;
    open = false;
    box.blur();
    box.hidden = true;
  }

  return { show, hide };
})();
