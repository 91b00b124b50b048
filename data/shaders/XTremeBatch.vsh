// Batch and line vertex shader. "position" is already in logical pixels;
// "supermatrix"[0].zw holds the logical resolution it is mapped through.
#version 110

attribute vec3 position;
attribute vec4 color;
attribute vec2 texcoord0;

uniform mat4 supermatrix;

varying vec4 fragColor;
varying vec2 fragTexcoord;

void main()
{
    vec2 logical = supermatrix[0].zw;
    gl_Position = vec4(2.0 * position.x / logical.x - 1.0, 1.0 - 2.0 * position.y / logical.y, 0.0, 1.0);
    fragColor = color;
    fragTexcoord = texcoord0;
}
