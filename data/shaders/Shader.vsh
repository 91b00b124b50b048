// Single-sprite vertex shader. "position" is a unit-quad corner; the
// sixteen floats of "supermatrix" (uploaded column by column) place it:
//   [0].xy position, [0].zw origin offset, [1].xy scale, [1].zw size,
//   [2].xy logical resolution, [2].w alpha, [3].rgb tint.
#version 110

attribute vec3 position;
attribute vec4 color;
attribute vec2 texcoord0;

uniform mat4 supermatrix;

varying vec4 fragColor;
varying vec2 fragTexcoord;

void main()
{
    vec2 origin = supermatrix[0].xy;
    vec2 offset = supermatrix[0].zw;
    vec2 scale = supermatrix[1].xy;
    vec2 size = supermatrix[1].zw;
    vec2 logical = supermatrix[2].xy;
    vec2 pixel = origin + (position.xy * size - offset) * scale;
    gl_Position = vec4(2.0 * pixel.x / logical.x - 1.0, 1.0 - 2.0 * pixel.y / logical.y, 0.0, 1.0);
    fragColor = color * vec4(supermatrix[3].rgb, supermatrix[2].w);
    fragTexcoord = texcoord0;
}
