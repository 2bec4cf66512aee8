// The page around the game: sizes the canvas to the window in portrait with letterboxing (sharp on dense
// screens), shows the loading screen's art with a bar and a loading line while the data downloads, forwards the game's output to the console and keeps the browser's back
// gesture inside the game (it becomes the game's back key). Loaded before hexfit.js.
'use strict';
(function () {
  // The game's reference screen is 720 x 1280: portrait 9:16.
  const ASPECT = 720 / 1280;
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const splash = document.getElementById('splash');
  const splashFill = splash ? splash.querySelector('.fill') : null;

  // --- layout ---------------------------------------------------------------------------------------------
  // CSS size = the largest 9:16 box in the window, centred (black bars elsewhere). SDL sees that the canvas
  // is sized by CSS and renders at CSS size x devicePixelRatio, so text and edges stay sharp.
  function layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    let w = vw, h = Math.round(vw / ASPECT);
    if (h > vh) {
      h = vh;
      w = Math.round(vh * ASPECT);
    }
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = Math.floor((vw - w) / 2) + 'px';
    canvas.style.top = Math.floor((vh - h) / 2) + 'px';
    if (splash) {
      splash.style.width = canvas.style.width;
      splash.style.height = canvas.style.height;
      splash.style.left = canvas.style.left;
      splash.style.top = canvas.style.top;
    }
  }
  layout();
  // Registered before the game starts, so this runs before SDL's own resize handler reads the CSS size.
  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);

  // --- loading line ---------------------------------------------------------------------------------------
  let started = false;
  function setStatus(text) {
    if (started && !status.classList.contains('error')) return;
    if (/^Running/.test(text || '')) text = '';
    status.textContent = text || '';
    status.style.display = text ? 'block' : 'none';
  }
  function fail(text) {
    status.classList.add('error');
    status.style.display = 'block';
    status.textContent = text;
  }

  // --- console --------------------------------------------------------------------------------------------
  // The engine writes "[level] message" lines to stderr; they go to the console at their level.
  function forward(line) {
    if (/^\[error\]/.test(line)) console.error(line);
    else if (/^\[warning\]/.test(line)) console.warn(line);
    else console.log(line);
  }

  // --- back gesture ---------------------------------------------------------------------------------------
  // One extra history entry stands in front of the page; the back gesture pops it, the game gets its back
  // key and the entry is put back, so the browser never leaves mid-stage. (Browsers may skip such an entry
  // until the player has touched the page; from then on it holds.)
  if (!history.state || history.state.hexfit !== 'game') {
    history.replaceState({hexfit: 'page'}, '');
    history.pushState({hexfit: 'game'}, '');
  }
  window.addEventListener('popstate', function () {
    if (history.state && history.state.hexfit === 'game') return;  // a forward step back onto the entry
    history.pushState({hexfit: 'game'}, '');
    if (started && window.Module && Module._hexfit_web_back) Module._hexfit_web_back();
  });

  // --- the module -----------------------------------------------------------------------------------------
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    fail('The display was lost. Reload the page to continue.');
  });
  window.addEventListener('error', function (e) {
    fail('The game stopped: ' + (e.message || e));
  });

  // The page's query becomes the game's command line, for developers: ?start-scene=Demo&debug gives
  // `--start-scene Demo --debug`, and a value with spaces gives one word each: ?stage=1+1+14 gives
  // `--stage 1 1 14`.
  const args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    args.push('--' + key);
    value.split(' ').forEach(function (word) {
      if (word !== '') args.push(word);
    });
  });

  // --- data package -------------------------------------------------------------------------------------
  // hexfit.data is one gzipped tar of the game's assets; it downloads beside the wasm (the bar shows how
  // far), the browser unzips it as it arrives, and engine/web/package.pre.js writes its files before main.
  function showProgress(got, total) {
    if (started || !total) return;
    const share = Math.min(1, got / total);
    if (splashFill) splashFill.style.width = (93 * share).toFixed(1) + '%';
    setStatus('Loading… ' + Math.floor(100 * share) + '%');
  }
  // A tar's regular files as {path, data}; long paths come as pax ('x') or GNU ('L') records before them.
  function untar(bytes) {
    const files = [];
    const text = new TextDecoder();
    const field = (at, n) => {
      let end = at;
      while (end < at + n && bytes[end]) end++;
      return text.decode(bytes.subarray(at, end));
    };
    let pos = 0, longPath = null;
    while (pos + 512 <= bytes.length && bytes[pos] !== 0) {
      const size = parseInt(field(pos + 124, 12).trim() || '0', 8);
      const type = bytes[pos + 156];
      const prefix = field(pos + 345, 155);
      const body = pos + 512;
      if (body + size > bytes.length) throw new Error('hexfit.data is cut short');
      if (type === 0x78 /* x */) {
        let at = body;
        while (at < body + size) {
          const space = bytes.indexOf(0x20, at);
          const length = parseInt(text.decode(bytes.subarray(at, space)), 10);
          if (!(length > 0)) break;
          const record = text.decode(bytes.subarray(space + 1, at + length - 1));
          const eq = record.indexOf('=');
          if (record.slice(0, eq) === 'path') longPath = record.slice(eq + 1);
          at += length;
        }
      } else if (type === 0x4c /* L */) {
        longPath = field(body, size);
      } else {
        if (type === 0x30 /* 0 */ || type === 0) {
          const name = longPath || (prefix ? prefix + '/' : '') + field(pos, 100);
          files.push({path: '/' + name.replace(/^\/+/, ''), data: bytes.subarray(body, body + size)});
        }
        longPath = null;
      }
      pos = body + Math.ceil(size / 512) * 512;
    }
    return files;
  }
  function fetchPackage() {
    return fetch('hexfit.data').then(function (res) {
      if (!res.ok) throw new Error('hexfit.data: HTTP ' + res.status);
      const total = Number(res.headers.get('Content-Length')) || 0;
      let got = 0;
      const counted = res.body.pipeThrough(new TransformStream({
        transform(chunk, out) {
          got += chunk.length;
          showProgress(got, total);
          out.enqueue(chunk);
        },
      }));
      return new Response(counted.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
    }).then(function (buffer) {
      return untar(new Uint8Array(buffer));
    });
  }
  const hexfitPackage = fetchPackage();
  hexfitPackage.catch(function (e) {
    fail('The game data could not be loaded: ' + e.message + '. Reload the page to try again.');
  });

  window.Module = {
    hexfitPackage: hexfitPackage,
    canvas: canvas,
    arguments: args,
    print: forward,
    printErr: forward,
    setStatus: setStatus,
    monitorRunDependencies: function (left) {
      if (left > 0 && !started && !status.textContent) setStatus('Loading…');
    },
    postRun: [function () {
      started = true;
      status.style.display = 'none';
      if (splash) splash.style.display = 'none';
      canvas.focus();
    }],
    onAbort: function (what) {
      fail('The game stopped: ' + what);
    },
    onExit: function (code) {
      if (code !== 0) fail('The game ended (code ' + code + '). See the console.');
    },
  };
})();
