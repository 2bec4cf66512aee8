// Runs before the game's main: writes the data package that the page fetched and unpacked
// (Module.hexfitPackage, a promise of {path, data} files; see web/shell.js) into the file system, at the
// paths the native build reads its assets from, and only then lets main start.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  var pending = Module['hexfitPackage'];
  if (!pending) return;
  addRunDependency('hexfit-package');
  pending.then(function (files) {
    files.forEach(function (f) {
      FS.mkdirTree(f.path.substring(0, f.path.lastIndexOf('/')));
      FS.writeFile(f.path, f.data, {canOwn: true});
    });
    console.log('[info] Web: data package unpacked, ' + files.length + ' files');
    removeRunDependency('hexfit-package');
  }, function (e) {
    abort('the data package could not be loaded: ' + e);
  });
});
