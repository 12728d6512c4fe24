#!/usr/bin/env python3
"""Checks what can be checked here of the phone build, naming file and line of each finding:

- outside platform/gl, platform/sdl and app/, no code reaches a desktop-only API (window-system
  and desktop GL headers, X11, the desktop browser helper);
- platform/gl calls no desktop-only GL entry point, so the renderer runs on OpenGL ES 3.0;
- every shader source of platform/gl compiles as "#version 300 es" with the reference compiler.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ("app", "content", "match", "opponents", "platform", "presentation", "shell", "tournament", "tuning")
DEVICE = ("platform/gl", "platform/sdl", "app")
DESKTOP_HEADERS = re.compile(r'#\s*include\s*[<"](X11/|GL/|GLFW/|epoxy/glx|epoxy/gl|SDL|imgui|backends/imgui)')
DESKTOP_CALLS = re.compile(r'\b(xdg-open|XOpenDisplay|glXGetProcAddress)\b')
# GL names a desktop context has and an ES 3.0 context lacks.
DESKTOP_GL = re.compile(r'\b(glPolygonMode|glBegin|glEnd|glVertex[234][fdis]v?|glClearDepth|glDrawBuffer|'
                        r'glTexImage1D|glGetTexImage|glMapBuffer|glPointSize|GL_QUADS|GL_TEXTURE_1D|'
                        r'GL_CLAMP|GL_POLYGON_SMOOTH|GL_LINE_SMOOTH)\b')
SHADER = re.compile(r'const char\*\s*(k\w*(Vertex|Fragment))\s*=\s*R"\((.*?)\)";', re.S)
ES_HEADER = "#version 300 es\nprecision highp float;\nprecision highp int;\n"


def code_files(folder):
    for path in sorted((ROOT / folder).rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            yield path


def rel(path):
    return path.relative_to(ROOT).as_posix()


def findings():
    for folder in SOURCES:
        for path in code_files(folder):
            name = rel(path)
            device = any(name.startswith(d + "/") for d in DEVICE)
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if not device and (DESKTOP_HEADERS.search(line) or DESKTOP_CALLS.search(line)):
                    yield f"{name}:{number}: desktop-only API outside the device layer: {line.strip()}"
                if name.startswith("platform/gl/") and DESKTOP_GL.search(line):
                    yield f"{name}:{number}: GL call that OpenGL ES 3.0 lacks: {line.strip()}"


def shader_findings(validator):
    for path in code_files("platform/gl"):
        text = path.read_text(encoding="utf-8")
        for match in SHADER.finditer(text):
            name, stage, body = match.group(1), match.group(2), match.group(3)
            line = text.count("\n", 0, match.start()) + 1
            suffix = ".vert" if stage == "Vertex" else ".frag"
            with tempfile.NamedTemporaryFile("w", suffix=suffix, delete=False) as f:
                f.write(ES_HEADER + body)
            result = subprocess.run([validator, f.name], capture_output=True, text=True)
            pathlib.Path(f.name).unlink()
            if result.returncode != 0:
                yield f"{rel(path)}:{line}: {name} does not compile as GLSL ES 3.00:\n{result.stdout.strip()}"
            else:
                yield None


def main():
    problems = list(findings())
    validator = subprocess.run(["which", "glslangValidator"], capture_output=True, text=True).stdout.strip()
    compiled = 0
    if validator:
        for problem in shader_findings(validator):
            if problem:
                problems.append(problem)
            else:
                compiled += 1
        if compiled == 0 and not problems:
            problems.append("platform/gl: no shader sources found to compile")
    else:
        print("portability: glslangValidator is missing (Debian package glslang-tools); shaders not compiled")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    print(f"portability: no desktop-only API outside the device layer; {compiled} shaders compile as GLSL ES 3.00")
    return 0


if __name__ == "__main__":
    sys.exit(main())
