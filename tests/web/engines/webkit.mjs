// Plays the game (game.mjs) in WebKitGTK's MiniBrowser on a private Xvfb display, driven by
// WebKitWebDriver over WebDriver classic: plain HTTP, spoken here with fetch.
//   node webkit.mjs SCREENSHOT_DIR SITE_URL
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { playIn, sleep } from './game.mjs';

const [shots, url] = process.argv.slice(2);
const started = performance.now();
const home = mkdtempSync(join(tmpdir(), 'velmoran-webkit-'));
const children = [];
async function end(code) {
    for (const child of children.reverse()) {
        if (child.exitCode === null && child.signalCode === null) {
            const ended = new Promise((resolve) => child.once('exit', resolve));
            process.kill(-child.pid, 'SIGKILL');
            await ended;
        }
    }
    rmSync(home, { recursive: true, force: true, maxRetries: 10 });
    process.exit(code);
}
const failed = (why) => {
    console.error(`FAIL: WebKitGTK: ${why}`);
    end(1);
};
setTimeout(() => failed('it took longer than three minutes'), 180000).unref();
// Whatever goes wrong, what was started here is ended.
for (const event of ['uncaughtException', 'unhandledRejection']) process.on(event, (error) => failed(error.message));
// Each in a process group of its own, so that ending it ends what it started.
const start = (command, args, options) => {
    const child = spawn(command, args, { detached: true, ...options });
    children.push(child);
    return child;
};

// A display of its own: Xvfb picks a free number and writes it to the pipe.
const xvfb = start('Xvfb', ['-displayfd', '3', '-screen', '0', '1400x1000x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (data) => {
        text += data;
        if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.once('exit', () => reject(new Error('Xvfb ended before it gave a display')));
});

// MiniBrowser's toolbar keeps its window at least 447 px wide; with no margins, paddings or
// least sizes in GTK's style sheet it goes down to a phone's width. The sheet is read from a
// configuration folder of our own, so that it touches no other program.
mkdirSync(join(home, 'config', 'gtk-3.0'), { recursive: true });
writeFileSync(join(home, 'config', 'gtk-3.0', 'gtk.css'),
    '* { min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; }\n');
const port = await new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
        const { port: free } = server.address();
        server.close(() => resolve(free));
    });
});
start('WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore',
    env: {
        ...process.env, DISPLAY: display, XDG_CONFIG_HOME: join(home, 'config'),
        XDG_CACHE_HOME: join(home, 'cache'), XDG_DATA_HOME: join(home, 'data'),
        // No accessibility bus is asked for: there is none to answer.
        NO_AT_BRIDGE: '1',
    },
});

async function command(method, path, body) {
    const response = await fetch(`http://127.0.0.1:${port}${path}`, {
        method, headers: { 'content-type': 'application/json; charset=utf-8' },
        body: body && JSON.stringify(body), signal: AbortSignal.timeout(60000),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${value.error}: ${value.message}`);
    return value;
}
for (let i = 0; ; ++i) {
    try {
        await command('GET', '/status');
        break;
    } catch (error) {
        if (i === 100) throw error;
        await sleep(100);
    }
}
const { sessionId, capabilities } = await command('POST', '/session', {
    capabilities: {
        alwaysMatch: {
            // Scroll bars drawn over the page, as on a phone, take none of its width.
            'webkitgtk:browserOptions': { useOverlayScrollbars: true },
        },
    },
});
const session = (method, path, body) => command(method, `/session/${sessionId}${path}`, body);

// MiniBrowser keeps the page's console to itself when a driver runs it (it is then a private
// session, whose messages WebKit writes nowhere), so the page's errors are caught in the page:
// a recorder goes in with the first script run in each new document. Whatever a document
// says before that first script is not heard.
const RECORDER = `if (!window.velmoranErrors) {
    window.velmoranErrors = [];
    addEventListener('error', (event) => velmoranErrors.push('uncaught: ' + event.message));
    addEventListener('unhandledrejection', (event) => velmoranErrors.push('unhandled: ' + event.reason));
    const error = console.error;
    console.error = (...args) => { velmoranErrors.push('console.error: ' + args.join(' ')); error.apply(console, args); };
}`;
const script = (body) => session('POST', '/execute/sync', { script: `${RECORDER}\n${body}`, args: [] });
let errors = [];
// What the document said so far is taken before a click, which may replace it.
const hear = async () => { errors.push(...await script('return velmoranErrors.splice(0);')); };
const element = async (id) => Object.values(
    await session('POST', '/element', { using: 'css selector', value: `#${id}` }))[0];
// WebDriver's codes for the keys that are no text.
const KEYS = { Home: '\uE011', End: '\uE010' };

const driver = {
    async open(address, [width, height]) {
        await session('POST', '/window/rect', { width, height });
        await session('POST', '/url', { url: address });
    },
    evaluate: (expression) => script(`return (${expression});`),
    async click(id) {
        await hear();
        await session('POST', `/element/${await element(id)}/click`, {});
    },
    async type(id, keys) {
        await driver.click(id);
        await session('POST', `/element/${await element(id)}/value`, { text: keys.map((key) => KEYS[key] ?? key).join('') });
    },
    async reload() {
        await hear();
        await session('POST', '/refresh', {});
    },
    async errors() {
        await hear();
        const seen = errors;
        errors = [];
        return seen;
    },
    async screenshot(path) {
        writeFileSync(path, Buffer.from(await session('GET', '/screenshot'), 'base64'));
    },
    capture: () => session('GET', '/screenshot'),
};

const failures = await playIn(`WebKitGTK ${capabilities.browserVersion}`, driver, url, shots);
await session('DELETE', '').catch(() => {});
const took = `${((performance.now() - started) / 1000).toFixed(1)} s`;
console[failures.length ? 'error' : 'log'](`${failures.length ? 'FAIL' : 'PASS'}: web in WebKitGTK (${took})`);
await end(failures.length ? 1 : 0);
