#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace App {

/// A linked GLSL ES 3.00 program. Needs a current GL context for its whole life.
class ShaderProgram {
public:
  /// Compiles and links; throws std::runtime_error with the compiler's log when either fails.
  ShaderProgram(const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(_program); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
  GLuint _program = 0;
};

}  // namespace App
