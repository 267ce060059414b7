// The editable element a text field of the game types through (engine/app/TextBoxBrowser.cpp):
// shown over the field while it has the focus, so a phone opens its on-screen keyboard and
// composition (IME), paste and the system's own editing work. It sends its whole text at each
// change (none while a composition is under way); Return and the loss of focus end the edit;
// its keys never reach the game's own key handlers. The field's kept text is written back
// only once the field has taken the box's last change, so fast typing is never undone.
// iOS opens its keyboard only for a focus given inside the tap's own event handler, never from
// the game's frame after it: the game tells the page where a tap starts typing (a text field,
// a rename button), and a tap there focuses the box at once, over what was tapped; the game's
// next frames place it over the field, or take it away when no field took the focus.
'use strict';

window.P38TextBox = (function () {
  let box = null;
  let open = false;
  let sequence = 0;
  let composing = false;
  let targets = [];       // [x, y, w, h] in the canvas's pixels, y up
  let pressedOn = null;   // the target the finger or button went down on
  let heldUntil = 0;      // a focus given by a tap waits this long for the game's field
  const HOLD_MS = 1500;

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
    box.addEventListener('blur', () => {
      if (open && !waiting()) Module.ccall('p38_text_return', null, [], []);
    });
    document.body.appendChild(box);
  }

  function waiting() {
    return heldUntil > 0 && performance.now() < heldUntil;
  }

  // The box over a rectangle of the canvas (its pixels, y up).
  function place(x, y, w, h) {
    const canvas = Module.canvas;
    const r = canvas.getBoundingClientRect();
    const sx = r.width / canvas.width, sy = r.height / canvas.height;
    box.style.left = r.left + x * sx + 'px';
    box.style.top = r.top + (canvas.height - y - h) * sy + 'px';
    box.style.width = Math.max(40, w * sx) + 'px';
    box.style.height = Math.max(24, h * sy) + 'px';
  }

  // The typing target ([x, y, w, h]) under a point of the page (client pixels), or null.
  function targetAt(clientX, clientY) {
    const canvas = window.Module && Module.canvas;
    if (!canvas || !canvas.width) return null;
    const r = canvas.getBoundingClientRect();
    const x = (clientX - r.left) * (canvas.width / r.width);
    const y = canvas.height - (clientY - r.top) * (canvas.height / r.height);
    for (let i = 0; i + 3 < targets.length; i += 4) {
      const [tx, ty, tw, th] = targets.slice(i, i + 4);
      if (x >= tx && x <= tx + tw && y >= ty && y <= ty + th) return [tx, ty, tw, th];
    }
    return null;
  }

  function pressed(clientX, clientY) { pressedOn = targetAt(clientX, clientY); }

  // A tap (down and up on the same target) focuses the box now, inside the event.
  function released(clientX, clientY) {
    const at = targetAt(clientX, clientY);
    const tapped = at !== null && pressedOn !== null && at.every((v, i) => v === pressedOn[i]);
    pressedOn = null;
    if (!tapped) return;
    if (!box) make();
    if (!open) place(...at);
    box.hidden = false;
    if (!open) heldUntil = performance.now() + HOLD_MS;
    open = true;
    if (document.activeElement !== box) box.focus({ preventScroll: true });
  }

  const canvas = document.getElementById('canvas');
  if (canvas) {
    canvas.addEventListener('pointerdown', (e) => { if (e.isPrimary) pressed(e.clientX, e.clientY); });
    // A touch ends in touchend (where iOS lets a focus open the keyboard); a mouse or a pen
    // in pointerup.
    canvas.addEventListener('touchend', (e) => {
      const t = e.changedTouches[0];
      if (t) released(t.clientX, t.clientY);
    });
    canvas.addEventListener('pointerup', (e) => {
      if (e.pointerType !== 'touch') released(e.clientX, e.clientY);
    });
  }

  // `text` as the field keeps it, `taken` the last change the field has taken; the field's
  // place in the canvas's pixels, y up.
  function show(text, taken, x, y, w, h) {
    if (!box) make();
    heldUntil = 0;
    if (taken === sequence && !composing && box.value !== text) box.value = text;
    place(x, y, w, h);
    box.hidden = false;
    open = true;
    if (document.activeElement !== box) box.focus({ preventScroll: true });
  }

  function hide() {
    if (!box || !open || waiting()) return;
    heldUntil = 0;
    open = false;
    box.blur();
    box.hidden = true;
  }

  return { show, hide, targets: (list) => { targets = list; } };
})();
