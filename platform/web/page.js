// The page's side of the game, written into the page's head so that it runs before the window's
// first state can be touched. It starts the module, passes the player's presses, keys and edits
// to the game through its exports, and opens and closes the menus. What an input does, and
// whether the game may take it, the game decides; everything is found by the ids and roles the
// game's window gives its elements.
(() => {
  'use strict';
  const byId = (id) => document.getElementById(id);
  const box = () => byId('box');
  const inGame = (element) => element instanceof Element && element.closest('#game') !== null;
  const isField = (element) => inGame(element) && element.matches('input, textarea');
  // Any text the page hands the game is whole UTF-16: a lone surrogate, which an odd paste can
  // bring, becomes U+FFFD instead of bytes that are no UTF-8.
  const whole = (text) => String(text).replace(
      /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
  const say = (text) => { byId('status').textContent = text; };
  const NOT_YET = '準備中です。少しお待ちください…';

  // The module once its start-up is over. The window's first state is on the page before that,
  // written when the site was built: what the player does to it meanwhile waits here, in order,
  // and runs once start-up is over. Typing cannot wait (the field would show what the game never
  // saw), so it is refused, and said to be.
  let game = null;
  const early = [];
  let earlyPress = false;
  function whenReady(action) {
    if (game) return action(game);
    early.push(action);
    say(NOT_YET);
    return undefined;
  }

  // A press whose boxes are open holds the game, suspended in the module, which cannot be
  // entered again until they are closed.
  let pressing = false;
  async function press(id) {
    if (!game) {
      // One press waits; more before start-up is over would stack turns the player never saw.
      if (!earlyPress) {
        earlyPress = true;
        whenReady(() => press(id));
      }
      say(NOT_YET);
      return;
    }
    if (pressing) return;
    pressing = true;
    try {
      await game.ccall('velmoran_press', null, ['string'], [id], { async: true });
    } finally {
      pressing = false;
    }
  }

  const selectedTab = () => document.querySelector('#game [role="tab"][aria-selected="true"]');

  // A tab chosen by a click; the focus stays on it.
  function choosePage(tab) {
    whenReady((module) => {
      module.velmoran_select_page(tab.dataset.panel, Number(tab.dataset.index));
      selectedTab()?.focus();
    });
  }

  // The arrow keys on a tab: the focus moves to the new tab, which says which page it is.
  function turnFromTab(tab, step) {
    whenReady((module) => {
      module.velmoran_turn_page(tab.dataset.panel, step, false);
      selectedTab()?.focus();
    });
  }

  // Ctrl+Tab turns pages wherever the focus is, and the game says which page it turned to; the
  // focus follows to the new page when the page it was on goes away.
  function turnFromKeyboard(step) {
    const tab = selectedTab();
    if (!tab) return;
    whenReady((module) => {
      const focused = document.activeElement;
      module.velmoran_turn_page(tab.dataset.panel, step, true);
      if (focused && focused.closest('[role="tabpanel"]') && !focused.checkVisibility()) {
        const chosen = selectedTab();
        const page = chosen && byId(chosen.getAttribute('aria-controls'));
        const first = page && page.querySelector('input, textarea, button');
        (first || chosen)?.focus();
      }
    });
  }

  // The field the Edit menu acts on: the one that had the focus before the menu bar took it.
  let field = null;
  document.addEventListener('focusin', (event) => {
    if (isField(event.target)) field = event.target;
  });
  // What the page can tell the game of that field.
  const fieldState = (target) => target ?
    [true, target.selectionEnd - target.selectionStart, target.value.length] : [false, 0, 0];

  // Carries out what the game said an Edit item does.
  async function edit(command, target) {
    target.focus();
    if (command === 'selectAll') {
      target.select();
    } else if (command === 'paste') {
      // A page may read the clipboard only where the browser allows it, and may ask first.
      try {
        const text = await navigator.clipboard.readText();
        target.focus();
        document.execCommand('insertText', false, whole(text));
      } catch (error) {
        say('このブラウザはメニューからの貼り付けを許していません。Ctrl+V で貼り付けてください。');
      }
    } else {
      document.execCommand(command);
    }
  }

  // Menus: a menu bar of menu buttons, each opening its list of items.
  const openers = () => [...document.querySelectorAll('#game [role="menubar"] > .menu > button')];
  const listOf = (opener) => byId(opener.id + '-items');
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

  // Opens the menu and puts the focus on its first or last item that can act, or on the menu's
  // own button when none can.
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
    game?.velmoran_menu_opening(opener.id, ...fieldState(field));
    opener.setAttribute('aria-expanded', 'true');
    listOf(opener).hidden = false;
    const items = itemsOf(opener);
    ((focusItem === 'last' ? items[items.length - 1] : items[0]) || opener).focus();
  }

  // The keys pressed, named as the game writes the shortcuts of its menu bar and tab list.
  const keysOf = (event) => [event.ctrlKey || event.metaKey ? 'Control' : '',
    event.altKey ? 'Alt' : '', event.shiftKey ? 'Shift' : '',
    event.key.length === 1 ? event.key.toUpperCase() : event.key].filter(Boolean).join('+');

  // The menu item whose shortcut the keys are.
  const shortcutOf = (keys) => [...document.querySelectorAll('#game [role="menu"] [aria-keyshortcuts]')]
      .find((item) => item.getAttribute('aria-keyshortcuts').split(' ').includes(keys));

  // The step by which the keys turn the pages, or 0.
  function pageStepOf(keys) {
    const list = selectedTab()?.closest('[role="tablist"]');
    const turn = (list?.dataset.pageKeys ?? '').split(' ').map((entry) => entry.split('='))
        .find(([named]) => named === keys);
    return turn ? Number(turn[1]) : 0;
  }
  const menuBar = () => document.querySelector('#game [role="menubar"]');

  function choose(item) {
    const target = field;
    closeMenus(true);
    whenReady((module) => {
      const command = module.velmoran_menu_chosen(item.id, ...fieldState(target));
      if (command && target) edit(command, target);
    });
  }

  document.addEventListener('click', (event) => {
    const target = event.target;
    if (!inGame(target)) return;
    const button = target.closest('button');
    if (button && button.matches('[data-press]')) {
      press(button.id);
    } else if (button && button.getAttribute('role') === 'tab') {
      choosePage(button);
    } else if (button && button.getAttribute('aria-haspopup') === 'menu') {
      openMenu(button, null);
    } else if (button && button.closest('[role="menu"]')) {
      choose(button);
    } else {
      closeMenus(false);
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!(event.target instanceof Element) || !event.target.closest('[role="menubar"]')) {
      closeMenus(false);
    }
  });

  function menuKeys(event) {
    const opener = openers().find((candidate) => candidate === event.target ||
        listOf(candidate).contains(event.target));
    if (!opener) return false;
    const all = openers();
    const inList = listOf(opener).contains(event.target);
    const items = itemsOf(opener);
    // The next item round from the focused one; the first or last when none of them has it.
    const step = (list, from, by) => {
      const at = list.indexOf(from);
      return list[at < 0 ? (by > 0 ? 0 : list.length - 1) : (at + by + list.length) % list.length];
    };
    switch (event.key) {
      case 'Escape': closeMenus(true); break;
      case 'ArrowRight': openMenu(step(all, opener, 1), inList ? 'first' : null); break;
      case 'ArrowLeft': openMenu(step(all, opener, -1), inList ? 'first' : null); break;
      case 'ArrowDown':
        if (inList) step(items, event.target, 1)?.focus(); else openMenu(opener, 'first');
        break;
      case 'ArrowUp':
        if (inList) step(items, event.target, -1)?.focus(); else openMenu(opener, 'last');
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
    // A held key acts once: its repeats would have the browser press the focused button, the
    // box's OK or the next turn's button after it, or close the box unread. A field still
    // takes them: a held space types spaces.
    if (event.repeat && ['Enter', ' ', 'Escape'].includes(event.key) && !isField(event.target)) {
      event.preventDefault();
      return;
    }
    // Enter closes an open box wherever its focus went: a click beside the box takes the focus
    // off its button.
    if (box().open) {
      if (event.key === 'Enter') {
        event.preventDefault();
        box().close();
      }
      return;
    }
    if (menuKeys(event)) return;
    const target = event.target;
    const keys = keysOf(event);
    const step = pageStepOf(keys);
    const item = shortcutOf(keys);
    if (step) {
      turnFromKeyboard(step);
      event.preventDefault();
    } else if (item && !(item.hasAttribute('data-field-key') && isField(target))) {
      choose(item);
      event.preventDefault();
    } else if (keys === menuBar()?.getAttribute('aria-keyshortcuts') && openers().length) {
      openMenu(openers()[0], 'first');
      event.preventDefault();
    } else if (inGame(target) && target.getAttribute('role') === 'tab') {
      const steps = { ArrowRight: 1, ArrowLeft: -1 };
      if (event.key in steps) {
        turnFromTab(target, steps[event.key]);
        event.preventDefault();
      }
    } else if (isField(target)) {
      if (!game) {
        // The Tab key only moves on; every other key would edit a field the game cannot read yet.
        if (event.key !== 'Tab' && !['Shift', 'Control', 'Alt', 'Meta'].includes(event.key)) {
          event.preventDefault();
          say(NOT_YET);
        }
      } else if (target.matches('input[data-keydown]')) {
        const key = event.key.length <= 2 ? event.key : '';
        if (game.velmoran_key_down(target.id, whole(key))) event.preventDefault();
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

  // Edits that come by no key (a paste from the context menu, a drop) are refused the same way
  // until the game can read them.
  for (const type of ['beforeinput', 'paste', 'cut', 'drop']) {
    document.addEventListener(type, (event) => {
      if (!game && isField(event.target)) {
        event.preventDefault();
        say(NOT_YET);
      }
    }, true);
  }
  // A new page starts from the first texts, whatever the browser put back into its fields from
  // an earlier visit (a reload, or coming back to a page it did not keep whole); a page it kept
  // whole comes back as it was, with no second start. What the player typed here stays.
  const typed = new Set();
  document.addEventListener('DOMContentLoaded', () => {
    for (const target of document.querySelectorAll('#game input, #game textarea')) {
      if (!typed.has(target) && target.value !== target.defaultValue) target.value = target.defaultValue;
    }
  });
  document.addEventListener('input', (event) => {
    const target = event.target;
    if (isField(target)) typed.add(target);
    if (inGame(target) && target.matches('input')) {
      const shown = whole(target.value);
      // An input method's word cannot be refused; the game takes it once it can.
      whenReady((module) => module.velmoran_input(target.id, shown));
    }
  });

  // A new game is a fresh start of the page: every field back to its first text.
  document.addEventListener('click', (event) => {
    if (event.target instanceof Element && event.target.closest('#again')) location.reload();
  });

  // Playing offline: once the game has started, the browser keeps every file of this build
  // through the site's service worker (sw.js), and the next visit starts from what it kept.
  // Not sooner: keeping them fetches and checks every file again, and on a phone's few cores
  // that work would slow the start it is there to keep. Where there is no service worker to be
  // had (a page opened from a folder, a browser that refuses), the page plays online as it
  // always did. A worker already there is asked to keep again what the browser cleared.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    const keep = () => navigator.serviceWorker.register('sw.js')
        .then(() => navigator.serviceWorker.ready)
        .then((registration) => registration.active?.postMessage('keep'))
        .catch(() => {});
    if (document.readyState === 'complete') keep(); else window.addEventListener('load', keep);
  }

  function ended(code) {
    byId('ending-text').textContent =
        code === 0 ? '物語はおしまいです。' : '思いがけず止まってしまいました。';
    byId('stage').hidden = true;
    say('');
    byId('ending').hidden = false;
    byId('again').focus();
  }

  function broke() {
    say('思いがけず止まってしまいました。ページを読み込み直してください。');
    byId('stage').inert = true;
  }

  async function ready(module) {
    performance.mark('velmoran-ready');
    game = module;
    document.documentElement.dataset.state = 'ready';
    say('');
    keepForOffline();
    for (const action of early.splice(0)) await action(module);
  }

  // The module's files are named by their content (the build writes the names in), so that
  // this page never runs another build's module, from a host half way through a deploy too.
  const MODULE_SCRIPT = '@VELMORAN_MODULE_SCRIPT@', MODULE_WASM = '@VELMORAN_MODULE_WASM@';
  const script = document.createElement('script');
  script.src = MODULE_SCRIPT;
  script.async = true;
  script.onload = () => {
    performance.mark('velmoran-script');
    // The module is made before the game's start-up is over: start-up gives the page turns to
    // draw and answer, and hands the page the module once the game is ready. The module's run
    // time calls these.
    createVelmoran({
      // Compiled from the whole file, not as it streams in: a streaming compile does part of
      // its work on the page's thread, in one long task as the last bytes arrive.
      instantiateWasm(imports, receive) {
        fetch(MODULE_WASM, { credentials: 'same-origin' })
            .then((response) => {
              if (!response.ok) throw new Error(`${MODULE_WASM}: ${response.status}`);
              return response.arrayBuffer();
            })
            .then((bytes) => WebAssembly.instantiate(bytes, imports))
            .then((result) => receive(result.instance, result.module), broke);
        return {};
      },
      // Start-up's steps, for the web benchmark: the module compiled and made, its own
      // set-up done; then the game's start-up, in turns, until it says it is ready. The
      // module's set-up waits for a turn of its own: made and set up in one task, it would
      // hold the page too long on a slow phone.
      preRun: [(module) => {
        performance.mark('velmoran-instantiated');
        module.addRunDependency('turn');
        setTimeout(() => module.removeRunDependency('turn'));
      }],
      onRuntimeInitialized: () => performance.mark('velmoran-initialised'),
      gameReady: ready,
      gameEnded: ended,
      onAbort: broke,
    }).catch(broke);
  };
  script.onerror = () => say('ゲームを読み込めませんでした。ページを読み込み直してください。');
  // The module is fetched once the window's pictures are in and drawn: fetched beside them, it
  // would take a slow phone network and the phone's cores from the first frame, which already
  // shows the whole window. A picture that never comes must not keep the game from starting,
  // nor a page in the background, which draws no frames, keep it from loading.
  let fetching = false;
  const fetchModule = () => {
    if (fetching) return;
    fetching = true;
    if (document.hidden) document.head.append(script);
    else requestAnimationFrame(() => setTimeout(() => document.head.append(script)));
  };
  if (document.readyState === 'complete') {
    fetchModule();
  } else {
    window.addEventListener('load', fetchModule, { once: true });
    setTimeout(fetchModule, 3000);
  }
})();
