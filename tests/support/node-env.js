// The browser build's tests and headless game under node. Their file system is emscripten's own, as
// in a browser: /tmp, /dev and the home folder are in memory and private to each process (so
// getpid(), always the same number there, names no folder that another test could share). The
// machine's other top-level folders (the sources, the fonts) are mounted at their own paths, as are the
// checkout and the build folder wherever they lie, and the machine's environment is theirs, less the
// temporary folder it may name.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var fs = require('fs');
  fs.readdirSync('/', { withFileTypes: true }).forEach(function (entry) {
    var at = '/' + entry.name;
    if (!entry.isDirectory() || ['proc', 'sys', 'dev', 'tmp', 'home'].indexOf(entry.name) >= 0) return;
    if (FS.analyzePath(at).exists) return;
    FS.mkdir(at);
    FS.mount(NODEFS, { root: at }, at);
  });
  // The checkout and the build folder, when a private folder hides them (tests/CMakeLists.txt).
  (typeof vxNodeMounts === 'undefined' ? [] : vxNodeMounts).forEach(function (dir) {
    if (FS.analyzePath(dir).exists) return;
    FS.mkdirTree(dir);
    FS.mount(NODEFS, { root: dir }, dir);
  });
  if (FS.analyzePath(process.cwd()).exists) FS.chdir(process.cwd());
  Object.assign(ENV, process.env);
  ['TMPDIR', 'TMP', 'TEMP', 'TEST_TMPDIR'].forEach(function (name) { delete ENV[name]; });
});
