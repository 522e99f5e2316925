// Headless Chromium driven over its DevTools pipe, with nothing but Node: the page test and
// the web benchmark share it.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Chromium {
    constructor() {
        this.profile = mkdtempSync(join(tmpdir(), 'velmoran-chromium-'));
        this.process = spawn('chromium', [
            '--headless=new', '--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader',
            '--no-first-run', '--disable-background-networking', '--disable-component-update',
            '--disable-sync', '--remote-debugging-pipe', `--user-data-dir=${this.profile}`,
            '--window-size=1000,700', '--enable-logging=stderr', 'about:blank',
        // In a process group of its own, so that closing ends its helper processes too.
        ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
        this.errors = '';
        this.process.stderr.on('data', (data) => { this.errors += data; });
        // What the page says on its console, and what it throws: the game's own output.
        this.console = [];
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = [];
        // The pipe carries JSON messages, each ended by a NUL byte.
        let buffer = Buffer.alloc(0);
        this.process.stdio[4].on('data', (data) => {
            buffer = Buffer.concat([buffer, data]);
            for (let end; (end = buffer.indexOf(0)) >= 0; buffer = buffer.subarray(end + 1)) {
                this.receive(JSON.parse(buffer.subarray(0, end).toString('utf8')));
            }
        });
    }

    receive(message) {
        if (message.method === 'Runtime.consoleAPICalled') {
            this.console.push(message.params.args.map((arg) => arg.value ?? arg.description).join(' '));
        } else if (message.method === 'Runtime.exceptionThrown') {
            const details = message.params.exceptionDetails;
            this.console.push(`uncaught: ${details.exception?.description ?? details.text}`);
        }
        if (message.id === undefined) {
            for (const listener of this.listeners) listener(message);
            return;
        }
        const waiter = this.pending.get(message.id);
        if (waiter) {
            this.pending.delete(message.id);
            if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
            else waiter.resolve(message.result);
        }
    }

    // A command to the attached tab, or with SESSION null to the browser itself.
    send(method, params = {}, session = this.session) {
        const id = this.nextId++;
        const message = session ? { id, method, params, sessionId: session } : { id, method, params };
        this.process.stdio[3].write(JSON.stringify(message) + '\0');
        return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
    }

    // Calls LISTENER with every event the browser sends: { method, params }; what it returns
    // stops that.
    onEvent(listener) {
        this.listeners.push(listener);
        return () => { this.listeners = this.listeners.filter((other) => other !== listener); };
    }

    // A new tab, attached, with page and runtime events on; the tab open before is closed, so
    // that nothing it still runs weighs on the new one.
    async openTab() {
        await this.closeTab();
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' }, null);
        this.target = targetId;
        ({ sessionId: this.session } = await this.send('Target.attachToTarget',
            { targetId, flatten: true }, null));
        await this.send('Page.enable');
        await this.send('Runtime.enable');
    }

    async closeTab() {
        if (!this.session) return;
        const target = this.target;
        this.session = this.target = null;
        await this.send('Target.closeTarget', { targetId: target }, null);
    }

    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate',
            { expression, returnByValue: true, awaitPromise: true });
        if (exceptionDetails) {
            throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
        }
        return result.value;
    }

    async screenshot(path) {
        const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
        writeFileSync(path, Buffer.from(data, 'base64'));
    }

    // The page's pixels in a rectangle, taken from a screenshot and decoded by the page
    // itself: { width, height, data } with one 0xRRGGBB number a pixel.
    async region(x, y, width, height) {
        const { data } = await this.send('Page.captureScreenshot',
            { format: 'png', clip: { x, y, width, height, scale: 1 } });
        const pixels = await this.evaluate(`(async () => {
            const image = new Image();
            image.src = 'data:image/png;base64,${data}';
            await image.decode();
            const canvas = document.createElement('canvas');
            canvas.width = ${width}; canvas.height = ${height};
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            const rgba = context.getImageData(0, 0, ${width}, ${height}).data;
            const out = [];
            for (let i = 0; i < rgba.length; i += 4) out.push(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
            return out;
        })()`);
        return { width, height, data: pixels };
    }

    // A rectangle's pixels as a string that compares equal for equal pixels, and how many
    // distinct colours it holds.
    async pixels(x, y, width, height) {
        const { data } = await this.region(x, y, width, height);
        return { colours: new Set(data).size, text: data.join(',') };
    }

    // A left click, as a mouse makes it: moved there, pressed (the button held), released.
    async click(x, y) {
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        await this.send('Input.dispatchMouseEvent',
            { type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1 });
        await this.send('Input.dispatchMouseEvent',
            { type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1 });
    }

    // A finger put down and lifted at one spot, as a tap on a touch screen (with touch
    // emulation on, the page then sees a click there as well).
    async tap(x, y) {
        await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }

    // A key pressed and released; a key that types a character passes it as TEXT. The editing
    // a shortcut does on a desktop (such as 'selectAll') is not done for a key sent this way
    // unless named in COMMANDS.
    async key(code, key, windowsVirtualKeyCode, { modifiers = 0, text, commands } = {}) {
        for (const type of [text ? 'keyDown' : 'rawKeyDown', 'keyUp']) {
            await this.send('Input.dispatchKeyEvent', {
                type, code, key, windowsVirtualKeyCode, modifiers,
                ...(text && type === 'keyDown' ? { text, unmodifiedText: text } : {}),
                ...(commands && type !== 'keyUp' ? { commands } : {}),
            });
        }
    }

    // A key held down: pressed, then REPEATS of the repeats a keyboard sends while it is held
    // (25 a second), then released.
    async hold(code, key, windowsVirtualKeyCode, repeats, { text } = {}) {
        const down = {
            type: text ? 'keyDown' : 'rawKeyDown', code, key, windowsVirtualKeyCode,
            ...(text ? { text, unmodifiedText: text } : {}),
        };
        await this.send('Input.dispatchKeyEvent', down);
        for (let i = 0; i < repeats; ++i) {
            await sleep(40);
            await this.send('Input.dispatchKeyEvent', { ...down, autoRepeat: true });
        }
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', code, key, windowsVirtualKeyCode });
    }

    // What a screen reader is told about the page: every node of its accessibility tree, as
    // { role, name, description, ignored, properties: { NAME: value }, node (the backend id
    // of its DOM node), id, children (their ids) }.
    async accessibilityTree() {
        await this.send('Accessibility.enable');
        const { nodes } = await this.send('Accessibility.getFullAXTree');
        return nodes.map((node) => ({
            role: node.role?.value,
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
            ignored: node.ignored,
            properties: Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value])),
            node: node.backendDOMNodeId,
            id: node.nodeId,
            children: node.childIds ?? [],
        }));
    }

    // Ends the browser and removes its profile once it has stopped writing there.
    async close() {
        if (this.process.exitCode === null && this.process.signalCode === null) {
            const ended = new Promise((resolve) => this.process.once('exit', resolve));
            process.kill(-this.process.pid, 'SIGKILL');
            await ended;
        }
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 10 });
    }
}
