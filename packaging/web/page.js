// The page's side of the game, run with the module: it passes the player's presses, keys and
// edits to the game through the module's exports, and runs the menus. Everything it finds, it
// finds by the ids and roles the game's window gives its elements.
(() => {
  const box = () => document.getElementById('box');
  const inGame = (element) => element && element.closest && element.closest('#game');
  // Any text the page hands the game is whole UTF-16: a lone surrogate, which an odd paste can
  // bring, becomes U+FFFD instead of bytes that are no UTF-8.
  const whole = (text) => String(text).replace(
      /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
  const say = (text) => { document.getElementById('status').textContent = text; };

  // One press at a time: a press whose boxes are open holds the game until they are closed.
  let pressing = false;
  async function press(id) {
    if (pressing || box().open) return;
    pressing = true;
    try {
      await Module.ccall('velmoran_press', null, ['string'], [id], { async: true });
    } finally {
      pressing = false;
    }
  }

  function turnPage(tab, step, focus) {
    const tabs = [...tab.parentElement.querySelectorAll('[role="tab"]')];
    const index = tabs.indexOf(tab) + step;
    Module.ccall('velmoran_turn_page', null, ['string', 'number'], [tab.dataset.panel, index]);
    const chosen = tabs[((index % tabs.length) + tabs.length) % tabs.length];
    if (focus === 'tab') chosen.focus();
    return chosen;
  }

  function selectedTab() {
    return document.querySelector('#game [role="tab"][aria-selected="true"]');
  }

  // Ctrl+Tab turns pages as on the desktop, wherever the focus is; the focus follows to the new
  // page when the page it was on goes away.
  function turnFromKeyboard(step) {
    const tab = selectedTab();
    if (!tab) return;
    const focused = document.activeElement;
    const chosen = turnPage(tab, step, null);
    if (focused && focused.closest('[role="tabpanel"]') && !focused.checkVisibility()) {
      const page = document.getElementById(chosen.getAttribute('aria-controls'));
      const first = page && page.querySelector('input, textarea, button');
      (first || chosen).focus();
    }
  }

  // The field the Edit menu acts on: the one that had the focus before the menu bar took it.
  let field = null;
  document.addEventListener('focusin', (event) => {
    const target = event.target;
    if (inGame(target) && target.matches('input, textarea')) field = target;
  });

  const selection = (target) => target ? target.selectionEnd - target.selectionStart : 0;
  const canDo = {
    EditUndo: (target) => !!target,
    EditCut: (target) => selection(target) > 0,
    EditCopy: (target) => selection(target) > 0,
    EditPaste: (target) => !!target,
    EditClear: (target) => selection(target) > 0,
    EditSelectAll: (target) => !!target && target.value.length > 0,
  };

  async function edit(command) {
    const target = field;
    if (!target || !canDo[command](target)) return;
    target.focus();
    switch (command) {
      case 'EditUndo': document.execCommand('undo'); break;
      case 'EditCut': document.execCommand('cut'); break;
      case 'EditCopy': document.execCommand('copy'); break;
      case 'EditClear': document.execCommand('delete'); break;
      case 'EditSelectAll': target.select(); break;
      case 'EditPaste':
        // A page may read the clipboard only where the browser allows it, and may ask first.
        try {
          const text = await navigator.clipboard.readText();
          target.focus();
          document.execCommand('insertText', false, whole(text));
        } catch (error) {
          say('このブラウザはメニューからの貼り付けを許していません。Ctrl+V で貼り付けてください。');
        }
        break;
    }
  }

  // Menus: a menu bar of menu buttons, each opening its list of items.
  const openers = () => [...document.querySelectorAll('#game [role="menubar"] > .menu > button')];
  const listOf = (opener) => document.getElementById(opener.id + '-items');
  const itemsOf = (opener) => [...listOf(opener).querySelectorAll('button:not(:disabled)')];
  let returnTo = null;

  function closeMenus(restore) {
    for (const opener of openers()) {
      opener.setAttribute('aria-expanded', 'false');
      listOf(opener).hidden = true;
    }
    if (restore && returnTo) returnTo.focus();
    returnTo = null;
  }

  function openMenu(opener, focusItem) {
    const wasOpen = opener.getAttribute('aria-expanded') === 'true';
    if (!returnTo) {
      returnTo = document.activeElement !== document.body ? document.activeElement : null;
    }
    closeMenus(false);
    returnTo = returnTo || field;
    if (wasOpen && focusItem === null) {
      opener.focus();
      return;
    }
    for (const item of listOf(opener).querySelectorAll('[data-menu="edit"][data-auto-enable]')) {
      item.disabled = !canDo[item.id](field);
    }
    opener.setAttribute('aria-expanded', 'true');
    listOf(opener).hidden = false;
    const items = itemsOf(opener);
    (focusItem === 'last' ? items[items.length - 1] : items[0] || opener).focus();
  }

  function choose(item) {
    closeMenus(true);
    if (item.dataset.menu === 'quit') {
      Module.ccall('velmoran_quit', null, [], []);
    } else {
      edit(item.id);
    }
  }

  document.addEventListener('click', (event) => {
    const target = event.target;
    if (!inGame(target)) return;
    const button = target.closest('button');
    if (button && button.matches('[data-press]')) {
      press(button.id);
    } else if (button && button.getAttribute('role') === 'tab') {
      turnPage(button, 0, 'tab');
    } else if (button && button.getAttribute('aria-haspopup') === 'menu') {
      openMenu(button, null);
    } else if (button && button.closest('[role="menu"]')) {
      choose(button);
    } else {
      closeMenus(false);
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest || !event.target.closest('[role="menubar"]')) closeMenus(false);
  });

  function menuKeys(event) {
    const opener = openers().find((candidate) => candidate === event.target ||
        listOf(candidate).contains(event.target));
    if (!opener) return false;
    const all = openers();
    const inList = listOf(opener).contains(event.target);
    const items = itemsOf(opener);
    const step = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];
    switch (event.key) {
      case 'Escape': closeMenus(true); break;
      case 'ArrowRight': openMenu(step(all, opener, 1), inList ? 'first' : null); break;
      case 'ArrowLeft': openMenu(step(all, opener, -1), inList ? 'first' : null); break;
      case 'ArrowDown':
        if (inList) step(items, event.target, 1).focus(); else openMenu(opener, 'first');
        break;
      case 'ArrowUp':
        if (inList) step(items, event.target, -1).focus(); else openMenu(opener, 'last');
        break;
      case 'Enter': case ' ':
        if (inList) choose(event.target); else openMenu(opener, 'first');
        break;
      case 'Tab': closeMenus(true); break;
      default: return false;
    }
    event.preventDefault();
    return true;
  }

  let altAlone = false;
  document.addEventListener('keydown', (event) => {
    altAlone = event.key === 'Alt' && !event.repeat;
    // Enter closes an open box wherever its focus went: a click beside the box takes the focus
    // off its button.
    if (box().open) {
      if (event.key === 'Enter' && !event.repeat) {
        event.preventDefault();
        box().close();
      }
      return;
    }
    if (!document.getElementById('game')) return;
    const target = event.target;
    if (menuKeys(event)) return;
    const ctrl = event.ctrlKey || event.metaKey;
    if (ctrl && (event.key === 'Tab' || event.key === 'PageDown' || event.key === 'PageUp')) {
      turnFromKeyboard(event.key === 'PageUp' || event.shiftKey ? -1 : 1);
      event.preventDefault();
    } else if (ctrl && !event.shiftKey && !event.altKey && event.key.toLowerCase() === 'q') {
      Module.ccall('velmoran_quit', null, [], []);
      event.preventDefault();
    } else if (event.key === 'F10' && !ctrl) {
      openMenu(openers()[0], 'first');
      event.preventDefault();
    } else if (target.getAttribute && target.getAttribute('role') === 'tab') {
      const steps = { ArrowRight: 1, ArrowLeft: -1 };
      if (event.key in steps) {
        turnPage(target, steps[event.key], 'tab');
        event.preventDefault();
      }
    } else if (inGame(target) && target.matches('input[data-keydown]')) {
      const key = event.key.length <= 2 ? event.key : '';
      if (Module.ccall('velmoran_key_down', 'number', ['string', 'string'], [target.id, whole(key)])) {
        event.preventDefault();
      }
    }
  });
  // Alt pressed and let go alone puts the keyboard on the menu bar, as on the desktop.
  document.addEventListener('keyup', (event) => {
    if (event.key === 'Alt' && altAlone && !box().open && openers().length) {
      event.preventDefault();
      openers()[0].focus();
    }
    altAlone = false;
  });

  document.addEventListener('input', (event) => {
    const target = event.target;
    if (inGame(target) && target.matches('input')) {
      Module['velmoran_input'](target.id, whole(target.value));
    }
  });

  // Once start-up has put the window in place of its first state, the focus goes back where it
  // was, and a press made before is run.
  let focusedId = '';
  Module['preRun'] = [() => { focusedId = document.activeElement ? document.activeElement.id : ''; }];
  Module['postRun'] = [() => {
    const focused = focusedId && document.getElementById(focusedId);
    if (focused && inGame(focused)) focused.focus();
    document.documentElement.dataset.state = 'ready';
    say('');
    window.velmoranFit();
    const pending = window.velmoranPending;
    window.velmoranPending = null;
    if (pending) press(pending);
  }];
})();

// Playing offline: once the page has loaded, the browser keeps every file of this build through
// the site's service worker (sw.js), and the next visit starts from what it kept. Where there
// is none to be had (a page opened from a folder, a browser that refuses), the page plays
// online as it always did.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  const keep = () => navigator.serviceWorker.register('sw.js').catch(() => {});
  if (document.readyState === 'complete') keep(); else window.addEventListener('load', keep);
}
