// Starts the game in the canvas and gives it what a phone's browser offers: the options of the
// address, a save that lasts, the keyboard, sound, the full screen and the landscape.
'use strict';

(function () {
    const saveName = 'tessaroon-save';
    const heartbeat = 1000;  // ms: how often an open tab says that it holds the save
    const keepEvery = 1000;  // ms: how often the save folder is copied into lasting storage
    const typing = document.getElementById('typing');
    const canvas = document.getElementById('canvas');

    // ?scene=Outside&language=ko&seed=3 means --scene Outside --language ko --seed 3.
    const query = new URLSearchParams(location.search);
    const saveFolder = query.get('save') || '/save';
    const options = ['--save', saveFolder];
    for (const [name, value] of query) {
        if (name !== 'save') options.push('--' + name, value);
    }

    // Each frame is timed by when the browser began it, which it gives every callback of the
    // frame alike, not by when the game's turn in it came: that comes later or sooner as the page
    // is busy, and would make a frame shown a refresh late look like two that were on time.
    let frameBegan = 0;
    const nextFrame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = callback => nextFrame(now => {
        frameBegan = now;
        callback(now);
    });

    let holdsSave = false;
    let releaseSave = () => {};

    // A tab takes the save for as long as it is open; a second one is refused.
    function claimSave() {
        if (navigator.locks) {
            return new Promise(resolve => {
                navigator.locks.request(saveName + saveFolder, {ifAvailable: true}, lock => {
                    holdsSave = lock !== null;
                    resolve();
                    return holdsSave ? new Promise(release => { releaseSave = release; }) : null;
                });
            });
        }
        // Without Web Locks (a page not served from this machine or over HTTPS), each open tab
        // writes the time into local storage every second.
        const key = saveName + saveFolder;
        const me = Math.random().toString(36).slice(2);
        const other = JSON.parse(localStorage.getItem(key) || 'null');
        holdsSave = !other || Date.now() - other.time > 3 * heartbeat;
        if (holdsSave) {
            const beat = () => localStorage.setItem(key, JSON.stringify({id: me, time: Date.now()}));
            beat();
            setInterval(beat, heartbeat);
            addEventListener('pagehide', () => localStorage.removeItem(key));
        }
        return Promise.resolve();
    }

    // The save folder lives in memory; what changed in it is copied into IndexedDB every second,
    // and at once when the tab is hidden or closed. emscripten's IDBFS never answers when the
    // browser aborts a copy, as it does when it is out of room: a copy that has not answered in
    // this time has failed, and another is begun.
    const keepPatience = 10000;  // ms
    let keeping = 0;  // when the copy under way began, or 0
    function keepNow() {
        if (!holdsSave || (keeping && Date.now() - keeping < keepPatience)) return;
        if (keeping) tellKept(`the browser did not take it in ${keepPatience / 1000} s`);
        const began = keeping = Date.now();
        FS.syncfs(false, error => {
            if (keeping !== began) return;  // given up on
            keeping = 0;
            if (error) console.error('The save could not be kept:', error);
            tellKept(error ? `the browser will not store it (${error.name || error})` : '');
        });
    }

    // The game tells the player, for as long as the browser refuses, as of a full disk.
    function tellKept(whyNot) {
        if (Module.calledRun) Module.ccall('keptSave', null, ['string'], [whyNot]);
    }

    function showFault(message) {
        const fault = document.getElementById('fault');
        fault.textContent = message;
        fault.hidden = false;
    }

    // A phone held upright is asked to turn (page.css), and the game and its sound wait till then.
    const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
    const sound = () => Module.SDL2 && Module.SDL2.audioContext;
    let soundHeld = false;
    function followUpright() {
        if (!Module.calledRun) return;
        Module.ccall('holdGame', null, ['number'], [upright.matches ? 1 : 0]);
        const playing = sound();
        if (upright.matches && playing && playing.state === 'running') {
            soundHeld = true;
            playing.suspend();
        } else if (!upright.matches && soundHeld) {
            soundHeld = false;
            playing.resume();
        }
    }
    upright.addEventListener('change', followUpright);

    // Browsers let sound start only in the end of a touch, not in its start, where emscripten
    // tries; so every touch that ends while the game is sideways starts it, until it has started.
    addEventListener('touchend', () => {
        if (!upright.matches && sound() && sound().state !== 'running') sound().resume();
    });

    // The first touch asks for the whole screen and the landscape, and that the save be kept: a
    // browser short of room may otherwise clear what a site has stored, without a word.
    function onFirstTouch() {
        if (holdsSave && navigator.storage && navigator.storage.persist) {
            navigator.storage.persist()
                .then(kept => kept || console.warn('The browser may clear the save when it is short of room.'))
                .catch(() => {});
        }
        const page = document.documentElement;
        if (page.requestFullscreen && !document.fullscreenElement) {
            page.requestFullscreen({navigationUI: 'hide'})
                .then(() => screen.orientation && screen.orientation.lock &&
                    screen.orientation.lock('landscape'))
                .catch(() => {});
        }
    }
    addEventListener('touchend', onFirstTouch, {once: true});

    // The phone's keyboard comes up for the hidden field while the game has a field to type in.
    // What the field gains or loses is sent on as typing and as Backspace.
    let typed = '';
    function followTyping() {
        const wanted = Module._SDL_IsTextInputActive() !== 0;
        if (wanted && document.activeElement !== typing) {
            typing.value = typed = '';
            typing.focus({preventScroll: true});
        } else if (!wanted && document.activeElement === typing) {
            typing.blur();
        }
        requestAnimationFrame(followTyping);
    }
    typing.addEventListener('input', () => {
        const now = typing.value;
        let same = 0;
        while (same < typed.length && same < now.length && typed[same] === now[same]) ++same;
        for (let i = same; i < typed.length; ++i) Module.ccall('pressKey', null, ['string'], ['Backspace']);
        if (now.length > same) Module.ccall('typeText', null, ['string'], [now.slice(same)]);
        typed = now;
    });
    typing.addEventListener('keydown', event => {
        if (event.key === 'Enter') {
            Module.ccall('pressKey', null, ['string'], ['Return']);
            event.preventDefault();
        }
    });
    // A phone brings up its keyboard only for a field that is focused during a touch.
    canvas.addEventListener('touchend', () => {
        if (Module._SDL_IsTextInputActive && Module._SDL_IsTextInputActive() !== 0) {
            typing.focus({preventScroll: true});
        }
    });
    typing.addEventListener('blur', () => { typed = ''; });

    window.Module = {
        canvas,
        arguments: options,
        showFault,
        frameBegan: () => frameBegan,
        preRun: [() => {
            FS.mkdir(saveFolder);
            FS.mount(IDBFS, {}, saveFolder);
            addRunDependency('save');
            claimSave().then(() => {
                if (!holdsSave) {
                    showFault('Tessaroon is already open in another tab or window of this browser, ' +
                        'on the same save. Close it there, then reload this page.');
                    return;  // the game never starts
                }
                FS.syncfs(true, error => {
                    // A game begun without the save would be copied over it a second later.
                    if (error) {
                        showFault(`Tessaroon could not read its save from this browser's storage ` +
                            `(${error.name || error}). Nothing has been changed. Reload the page ` +
                            'to try again; the game needs a browser that lets this site keep data.');
                        return;  // the game never starts
                    }
                    setInterval(keepNow, keepEvery);
                    removeRunDependency('save');
                });
            });
        }],
        onRuntimeInitialized: () => {
            document.getElementById('loading').hidden = true;
            requestAnimationFrame(followTyping);
            followUpright();
        },
        print: text => console.log(text),
        printErr: text => console.error(text),
    };

    // What was written in the last moment is kept when the tab is hidden or closed.
    addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') keepNow();
    });
    addEventListener('pagehide', () => {
        keepNow();
        releaseSave();
    });
})();
